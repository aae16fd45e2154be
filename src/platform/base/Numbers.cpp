/*
 * Reads numbers from text and writes them as text. Both readers go through one template that
 * accepts a text only when the whole of it is a number in range. byteCount() leaves sizes under
 * 1000 to counted() and divides larger ones down, unit by unit.
 */
#include "platform/base/Numbers.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace parvalo::Numbers {
namespace {

template <class Value, class Format>
std::optional<Value> read(QStringView text, Format format)
{
    // from_chars() takes a minus but no plus, so one plus is dropped first. "+-5" keeps its plus
    // and is refused.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.sliced(1);
    const QByteArray bytes = text.toLatin1();
    Value value{};
    const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value, format);
    // Refuses an empty text, a value out of range and anything left over, as in "12a".
    if (error != std::errc() || end != bytes.end())
        return {};
    return value;
}

} // namespace

std::optional<qint64> integer(QStringView text, int base)
{
    return read<qint64>(text, base);
}

std::optional<double> decimal(QStringView text)
{
    const auto value = read<double>(text, std::chars_format::general);
    // The general format also reads "inf" and "nan", which end here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

QString grouped(qint64 value)
{
    // The C locale groups nothing, and the texts around the number are English.
    const bool isPlain = QLocale().language() == QLocale::C;
    return (isPlain ? QLocale(QLocale::English) : QLocale()).toString(value);
}

QString byteCount(qint64 bytes)
{
    if (bytes == 0)
        return u"Zero KB"_s;
    if (bytes > -1000 && bytes < 1000)
        return counted(bytes, u"byte");

    struct Unit {
        QStringView name;
        double steps; ///< How finely it is rounded: 10 keeps one decimal.
    };
    static constexpr Unit units[] = {{u"KB", 1}, {u"MB", 10}, {u"GB", 100}, {u"TB", 100}, {u"PB", 100}};
    auto value = double(bytes);
    for (const Unit* unit = units;; ++unit) {
        value /= 1000;
        // The test is on the rounded number: 999,999 bytes would show as 1000 KB, so it goes on
        // and becomes "1 MB". The division carries on from the unrounded value, so rounding errors
        // don't add up. The last unit takes whatever is left.
        const double rounded = std::round(value * unit->steps) / unit->steps;
        if (std::abs(rounded) < 1000 || unit + 1 == std::end(units))
            return u"%1 %2"_s.arg(QLocale().toString(rounded, 'f', QLocale::FloatingPointShortest), unit->name);
    }
}

QString counted(qint64 count, QStringView singular)
{
    return u"%1 %2%3"_s.arg(QString::number(count), singular, count == 1 ? u"" : u"s");
}

QString padded(qint64 value, int width)
{
    // The width is a minimum: 1234 at width 3 stays "1234".
    return u"%1"_s.arg(value, width, 10, QChar(u'0'));
}

} // namespace parvalo::Numbers
