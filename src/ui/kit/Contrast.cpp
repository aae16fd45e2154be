/*
 * Computes contrast from colours: over() flattens a translucent one, luminance() weighs its linear
 * channels, and ratio() compares two results, which deepenedUnderWhite() repeats until white text
 * reads well.
 */
#include "ui/kit/Contrast.h"

#include <cmath>

namespace parvalo {
namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

QColor Contrast::over(const QColor& top, const QColor& bottom)
{
    const double alpha = top.alphaF();
    const auto mix = [alpha](double upper, double lower) { return upper * alpha + lower * (1 - alpha); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                            float(mix(top.blueF(), bottom.blueF())));
}

double Contrast::luminance(const QColor& opaque)
{
    return 0.2126 * linear(opaque.redF()) + 0.7152 * linear(opaque.greenF()) + 0.0722 * linear(opaque.blueF());
}

double Contrast::ratio(const QColor& foreground, const QColor& background)
{
    const double front = luminance(over(foreground, background));
    const double back = luminance(background);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(front, back) + 0.05) / (std::min(front, back) + 0.05);
}

bool Contrast::prefersDarkText(const QColor& fill)
{
    constexpr int brightestUnderWhite = 172;
    // The weights add up to 1000, so the result stays within 0 to 255. Pure yellow gives 225 and
    // takes dark text; pure red gives 76 and takes white.
    const int brightness = (299 * fill.red() + 587 * fill.green() + 114 * fill.blue()) / 1000;
    return brightness > brightestUnderWhite;
}

QColor Contrast::deepenedUnderWhite(const QColor& fill, double least)
{
    constexpr float step = 0.005f;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    fill.getHslF(&hue, &saturation, &lightness);
    QColor deeper = fill;
    // Stops at black at the latest, where the ratio is 21 and lightness has reached 0.
    while (ratio(Qt::white, deeper) < least && lightness > 0) {
        lightness = std::max(0.0f, lightness - step);
        deeper = QColor::fromHslF(hue, saturation, lightness, fill.alphaF());
    }
    return deeper;
}

} // namespace parvalo
