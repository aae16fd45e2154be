/*
 * Changes colours pixel by pixel and passes alpha through. Filters that treat each channel alone
 * go through a lookup table, while those that depend on the whole pixel move its channels away
 * from or towards a level, often its luma. Sharpening compares the picture with a blurred copy.
 * The automatic correction first measures a small sorted sample, then applies one curve to the
 * picture and strengthens dull colours last.
 */
#include "processors/image/Filters.h"

#include <array>
#include <cmath>
#include <numeric>

namespace parvalo::Filters {
namespace {

constexpr float sepiaIntensity = 0.9f;
constexpr double sharpenRadius = 2.5;
constexpr float sharpenIntensity = 0.6f;
/// Where the darkening starts, as a share of the way from the centre to a corner, and how dark the corners get.
constexpr float vignetteStart = 0.35f;
constexpr float vignetteDepth = 0.6f;

/// Sends each channel through a function from and to the range 0 to 1.
Image curved(const Image& image, const std::function<double(double)>& curve)
{
    // A channel has only 256 values, so the curve is worked out 256 times, however large the
    // picture is. The lambda below holds its own copy of the table and so doesn't depend on this
    // call's stack.
    std::array<quint8, 256> table;
    for (size_t value = 0; value < table.size(); ++value)
        table[value] = Pixel::channel(float(curve(value / 255.0) * 255));
    return image.mapped([table](Pixel pixel, int, int) {
        return Pixel{table[pixel.red], table[pixel.green], table[pixel.blue], pixel.alpha};
    });
}

/// Each channel that many times as far from a level as it was.
Pixel spread(Pixel pixel, float level, float factor)
{
    // With level 100 and factor 1.2, a value of 150 becomes 160 and one of 50 becomes 40. Factor 0
    // puts every channel on the level, and level 0 simply multiplies.
    const auto moved = [&](quint8 value) { return Pixel::channel(level + (value - level) * factor); };
    return {moved(pixel.red), moved(pixel.green), moved(pixel.blue), pixel.alpha};
}

// Undoes the sRGB curve, which is linear near black and a power above that: 0.5 becomes about
// 0.214.
double lightOf(double srgb)
{
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

// The inverse of lightOf. An input above 1, as a raised exposure gives, yields a result above 1.
double srgbOf(double light)
{
    return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
}

/// The luma of an even sample of the visible pixels, from 0 to 1 and in ascending order.
std::vector<double> sortedTones(const Image& image)
{
    constexpr int sampleEdge = 256;
    const QImage sample = image.sampled(fittedSize(image.size(), sampleEdge)).toQImage();
    const auto* pixels = reinterpret_cast<const Pixel*>(sample.constBits());
    std::vector<double> tones;
    // Reads the sample as one unbroken array, which needs four-byte pixels in Pixel's layout and
    // no padding between rows. Fully transparent pixels are left out, so a picture without visible
    // ones gives an empty list.
    for (int index = 0; index < sample.width() * sample.height(); ++index) {
        if (pixels[index].alpha > 0)
            tones.push_back(pixels[index].luma() / 255);
    }
    std::ranges::sort(tones);
    return tones;
}

/// Strengthens dull colours more than those that are strong already.
Image vibrant(const Image& image)
{
    constexpr float boost = 0.2f;
    return image.mapped([](Pixel pixel, int, int) {
        const auto [least, most] = std::minmax({pixel.red, pixel.green, pixel.blue});
        // Grey has a dullness of 1 and a pure primary colour 0. For 200, 150, 100 it is 0.5, so
        // the channels move 1.1 times as far from the luma. Black is set apart to avoid a division
        // by zero.
        const float dullness = most == 0 ? 0 : float(least) / most;
        return spread(pixel, pixel.luma(), 1 + boost * dullness);
    });
}

} // namespace

Image exposure(const Image& image, double factor)
{
    // The factor applies to linear light, not to the stored value: at factor 2, a value of 0.5
    // becomes about 0.69 rather than 1.
    return curved(image, [&](double value) { return srgbOf(lightOf(value) * factor); });
}

Image contrast(const Image& image, double factor)
{
    // Mid-grey stays where it is. At factor 1.5, 0.6 becomes 0.65 and 0.4 becomes 0.35.
    return curved(image, [&](double value) { return 0.5 + (value - 0.5) * factor; });
}

Image saturation(const Image& image, double factor)
{
    // At factor 0 all three channels become the luma, which makes the picture grey.
    return image.mapped([=](Pixel pixel, int, int) { return spread(pixel, pixel.luma(), float(factor)); });
}

Image inverted(const Image& image)
{
    return curved(image, [](double value) { return 1 - value; });
}

Image sepia(const Image& image)
{
    return image.mapped([](Pixel pixel, int, int) {
        const auto toned = [&](quint8 value, float tint) {
            // A tenth of the original colour remains. A grey of luma 100 becomes about 113, 96 and
            // 75.
            return Pixel::channel(std::lerp(float(value), pixel.luma() * tint, sepiaIntensity));
        };
        return Pixel{toned(pixel.red, 1.14f), toned(pixel.green, 0.96f), toned(pixel.blue, 0.72f), pixel.alpha};
    });
}

Image sharpened(const Image& image)
{
    // Both the blur and the combination read this picture, so they share one rendered copy.
    const Image sharp = image.rendered();
    return sharp.combined(sharp.blurred(sharpenRadius), [](Pixel pixel, Pixel soft) {
        const auto crisp = [](quint8 value, quint8 around) {
            // A value of 120 amid a blurred 100 becomes 132. Where the surroundings equal the
            // value, nothing changes, so flat areas stay as they are.
            return Pixel::channel(value + (value - around) * sharpenIntensity);
        };
        return Pixel{crisp(pixel.red, soft.red), crisp(pixel.green, soft.green), crisp(pixel.blue, soft.blue),
                     pixel.alpha};
    });
}

Image vignette(const Image& image)
{
    const float halfWidth = image.width() / 2.0f;
    const float halfHeight = image.height() / 2.0f;
    return image.mapped([=](Pixel pixel, int x, int y) {
        const float across = (x + 0.5f) / halfWidth - 1;
        const float down = (y + 0.5f) / halfHeight - 1;
        // Halving the sum makes the distance 1 at a corner, whatever the picture's proportions,
        // and about 0.71 at the middle of a side.
        const float distance = std::sqrt((across * across + down * down) / 2);
        const float progress = std::max(distance - vignetteStart, 0.0f) / (1 - vignetteStart);
        // The polynomial eases in and out, so the darkening has no visible start. Halfway, at a
        // distance of 0.675, the channels keep 0.7 of their value; at a corner they keep 0.4.
        return spread(pixel, 0, 1 - vignetteDepth * progress * progress * (3 - 2 * progress));
    });
}

Image autoEnhanced(const Image& image)
{
    // The limits keep a night scene dark and a foggy one soft.
    constexpr double clippedShare = 0.005;
    constexpr double lightestBlack = 0.2;
    constexpr double darkestWhite = 0.6;
    constexpr double pleasantMean = 0.48;
    constexpr double leastGamma = 0.7;
    constexpr double mostGamma = 1.1;

    const Image source = image.rendered();
    const std::vector<double> tones = sortedTones(source);
    // An entirely transparent picture has no tones and a uniform one has no range to stretch. The
    // indexing and the mean below need at least one tone.
    if (tones.empty() || tones.front() == tones.back())
        return source;

    // Of 65,536 tones, 327 are passed over at each end, so a few stray pixels don't set the range.
    // With fewer than 200 tones, this is 0 and the extremes themselves count.
    const auto clipped = size_t(tones.size() * clippedShare);
    const double black = std::min(tones[clipped], lightestBlack);
    const double white = std::max(tones[tones.size() - 1 - clipped], darkestWhite);
    // Black is at most 0.2 and white at least 0.6, so the divisor is never below 0.4.
    const auto stretched = [&](double value) { return std::clamp((value - black) / (white - black), 0.0, 1.0); };

    // The clamp keeps the logarithm below finite and away from zero.
    const double mean = std::clamp(stretched(std::reduce(tones.begin(), tones.end()) / tones.size()), 0.01, 0.99);
    // Without the root, the gamma would carry the mean exactly to the pleasant one. The root goes
    // only part of the way: a mean of 0.25 gets a gamma of about 0.73 and lands near 0.37 instead
    // of 0.48.
    const double halfwayGamma = std::sqrt(std::log(pleasantMean) / std::log(mean));
    const double gamma = std::clamp(halfwayGamma, leastGamma, mostGamma);
    return vibrant(curved(source, [&](double value) { return std::pow(stretched(value), gamma); }));
}

} // namespace parvalo::Filters
