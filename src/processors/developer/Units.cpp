/*
 * Holds the table of units and converts between two of them by way of their group's base unit. A
 * unit's coefficient and constant are all that convert() uses, so a new unit needs only a row in
 * the table.
 */
#include "processors/developer/Units.h"

#include "platform/base/LocalFormats.h"
#include "platform/base/Regex.h"
#include "processors/text/NumberText.h"

#include <cmath>
#include <limits>

namespace parvalo::DeveloperTools {

QString Unit::label() const
{
    return u"%1  (%2)"_s.arg(LocalFormats::pluralUnitName(identifier), symbol);
}

const QList<UnitGroup>& units()
{
    // clang-format off
    static const QList<UnitGroup> groups{
        {u"Length"_s, {
            {"meter", u"m", 1},
            {"kilometer", u"km", 1000},
            {"mile", u"mi", 1609.344L},
            {"foot", u"ft", 0.3048L},
            {"inch", u"in", 0.0254L},
            {"centimeter", u"cm", 0.01L}}},
        {u"Mass"_s, {
            {"kilogram", u"kg", 1},
            {"pound", u"lb", 0.45359237L},
            {"gram", u"g", 0.001L},
            {"ounce", u"oz", 0.028349523125L}}},
        {u"Temperature"_s, {
            {"celsius", u"°C", 1, 273.15L},
            {"fahrenheit", u"°F", 5.0L / 9, 459.67L * 5 / 9},
            {"kelvin", u"K", 1}}},
        {u"Data"_s, {
            {"byte", u"B", 1},
            {"kilobyte", u"kB", 1e3},
            {"megabyte", u"MB", 1e6},
            {"gigabyte", u"GB", 1e9},
            {"mebibyte", u"MiB", 1 << 20},
            {"gibibyte", u"GiB", 1 << 30}}},
    };
    // clang-format on
    return groups;
}

std::optional<double> amount(const QString& text)
{
    // Commas are dropped only when the whole text is grouped properly, so "1,234.5" becomes
    // 1234.5. "1,23", "0,123" and "1,234.5,6" don't match and keep their commas.
    static const Regex grouped(u"[+-]?[1-9][0-9]{0,2}(?:,[0-9]{3})++(?:[.eE][^,]*)?"_s);
    return TextTools::floatingPoint(grouped.matchesWhole(text) ? QString(text).remove(u',') : text);
}

// Both units must be of one group, as coefficients of different groups refer to different bases.
// For 212 °F to °C, 212 × 5/9 is 117.78, the offset is 255.37 − 273.15 = −17.78, and their sum is
// 100.
double convert(double value, const Unit& from, const Unit& to)
{
    // Taking the constants together first lets equal ones cancel exactly. Without constants the
    // offset is 0, so the test below catches only a true zero and leaves tiny lengths alone.
    const long double offset = from.constant - to.constant;
    const long double shifted = value * from.coefficient + offset;
    // Where the offset cancels the value, as from 32 °F to °C, all that is left is an error of rounding.
    if (std::abs(shifted) <= std::abs(offset) * std::numeric_limits<double>::epsilon())
        return 0;
    return double(shifted / to.coefficient);
}

} // namespace parvalo::DeveloperTools
