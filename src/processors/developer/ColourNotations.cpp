/*
 * Writes a colour in the notations developers paste, and compares two colours by contrast.
 * formats() builds on describe() and hsl(), while ratio() rests on luminance().
 */
#include "processors/developer/ColourNotations.h"

#include "platform/base/Literals.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace parvalo::DeveloperTools {
namespace {

constexpr double brightest = 255;

// In degrees. Where red is largest and blue exceeds green, the first term is negative, and 360
// brings it back into the circle.
double hue(Colour colour, int largest, int spread)
{
    const auto [red, green, blue] = colour;
    if (spread == 0)
        return 0;
    if (largest == red)
        return 60.0 * (green - blue) / spread + (green < blue ? 360 : 0);
    return largest == green ? 60.0 * (blue - red) / spread + 120 : 60.0 * (red - green) / spread + 240;
}

QString hsl(Colour colour)
{
    const auto [smallest, largest] = std::minmax({colour.red, colour.green, colour.blue});
    const int spread = largest - smallest;
    // A spread of 0 is handled apart because black and white would divide 0 by 0. For 57, 136, 237
    // the spread is 180 and the sum 294, so this is 100 * 180 / 216, and the result hsl(214, 83%,
    // 58%).
    const double saturation = spread == 0 ? 0 : 100.0 * spread / (brightest - std::abs(largest + smallest - brightest));
    const double lightness = 50.0 * (largest + smallest) / brightest;
    return QString::asprintf("hsl(%ld, %ld%%, %ld%%)", std::lround(hue(colour, largest, spread)),
                             std::lround(saturation), std::lround(lightness));
}

double luminance(Colour colour)
{
    const auto linear = [](int part) {
        const double share = part / brightest;
        return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

} // namespace

QString describe(Colour colour)
{
    const auto [red, green, blue] = colour;
    return QString::asprintf("#%02X%02X%02X\n%d, %d, %d", red, green, blue, red, green, blue);
}

NamedValues formats(Colour colour)
{
    // Relies on describe() giving exactly the hex form, a line break and the decimal parts.
    const QStringList lines = describe(colour).split(u'\n');
    return {{u"HEX"_s, lines[0]},
            {u"RGB"_s, u"rgb(%1)"_s.arg(lines[1])},
            {u"HSL"_s, hsl(colour)},
            {u"SwiftUI"_s, QString::asprintf("Color(red: %.3f, green: %.3f, blue: %.3f)", colour.red / brightest,
                                             colour.green / brightest, colour.blue / brightest)}};
}

QString ratio(Colour first, Colour second)
{
    // The braces matter: given a list, std::minmax returns values, not references to temporaries.
    // Black and white give 1.05 / 0.05, so 21.0:1.
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    return QString::asprintf("%.1f:1", (lighter + 0.05) / (darker + 0.05));
}

} // namespace parvalo::DeveloperTools
