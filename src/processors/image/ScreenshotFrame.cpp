/*
 * Sets a picture with rounded corners on a gradient with a soft shadow. `frame` checks the final
 * size first, then builds from the back: the gradient, the shadow on it, the picture on top. The
 * same radius and padding go into the shadow and the picture, or the two would not line up.
 */
#include "processors/image/Sight.h"

#include "platform/base/Problem.h"
#include "processors/image/Geometry.h"

#include <cmath>

namespace parvalo::Sight {
namespace {

constexpr double smallestRadius = 6;
constexpr double radiusShare = 0.025;
constexpr float gradientStart[] = {0.42f, 0.36f, 0.95f};
constexpr float gradientEnd[] = {0.96f, 0.45f, 0.6f};
constexpr float shadowOpacity = 0.45f;
constexpr double smallestShadowBlur = 4;
/// Shares of the padding.
constexpr double shadowBlurShare = 0.25;
constexpr double shadowDropShare = 1.0 / 6;

/// From the top left corner to the bottom right.
Image gradient(QSize size)
{
    const float width = size.width(), height = size.height();
    return Image::filled(size, whitePixel).mapped([=](Pixel, int x, int y) {
        // The pixel's centre projected on the diagonal, as a share of it: on 100 by 100 pixels the
        // first gets 0.005 and the last 0.995.
        const float progress = ((x + 0.5f) * width + (y + 0.5f) * height) / (width * width + height * height);
        const auto mixed = [&](int channel) {
            return Pixel::channel(255 * std::lerp(gradientStart[channel], gradientEnd[channel], progress));
        };
        return Pixel{mixed(0), mixed(1), mixed(2)};
    });
}

/// The canvas darkened where a rounded picture of that size casts its shadow.
Image withShadow(const Image& canvas, QSize picture, double radius, int padding)
{
    // The shape is white, so that after blurring the red channel alone tells how deep the shadow
    // is.
    const Image shape = Geometry::withRoundedCorners(Image::filled(picture, whitePixel), radius);
    // A padding of 60 drops the shadow by 10 pixels and blurs it by 15.
    const QPoint place(padding, padding + qRound(padding * shadowDropShare));
    const Image shade = shape.over(Image::filled(canvas.size(), Pixel{}), place)
                            .blurred(std::max(smallestShadowBlur, padding * shadowBlurShare));
    return canvas.combined(shade, [](Pixel pixel, Pixel depth) {
        return Pixel{.alpha = Pixel::channel(depth.red * shadowOpacity)}.over(pixel);
    });
}

} // namespace

Image frame(const Image& image, int padding)
{
    const QSize size = image.size() + QSize(padding, padding) * 2;
    // Multiplied as doubles, because the product of two large sides can overflow an int.
    if (double(size.width()) * size.height() > Geometry::mostPixels)
        throw Problem(u"That would make the image too large."_s);

    // A picture of 1000 by 800 gets a radius of 20; with a shorter side below 240 it is the
    // smallest, 6.
    const double radius = std::max(smallestRadius, radiusShare * std::min(image.width(), image.height()));
    const Image background = withShadow(gradient(size), image.size(), radius, padding);
    return Geometry::withRoundedCorners(image, radius).over(background, {padding, padding});
}

} // namespace parvalo::Sight
