/*
 * Works out target sizes and offsets, then leaves the cropping, resizing and layering to Image.
 * Cropping and padding share one rule for centring, so both treat an odd pixel alike. Requests
 * that can't be met, such as an unreadable ratio or a result beyond the limits, end in a Problem
 * before any pixels are touched.
 */
#include "processors/image/Geometry.h"

#include "files/Ratio.h"
#include "platform/base/Problem.h"

#include <cmath>

namespace parvalo::Geometry {
namespace {

constexpr int longestScaledSide = 16384;
constexpr int iconSides[] = {256, 128, 64, 48, 32};
constexpr int smallestIconSide = 16;

/// Where the inner size lies in the middle of the outer.
QRect centred(QSize inner, QSize outer)
{
    // For 3 by 3 within 6 by 6, the offset is 1 from the left and 2 from the top, as the halves
    // are rounded down.
    const QSize spare = outer - inner;
    return {{spare.width() / 2, spare.height() - spare.height() / 2}, inner};
}

Image onSquare(const Image& image, int side, Pixel colour)
{
    const QSize square(side, side);
    return image.over(Image::filled(square, colour), centred(image.size(), square).topLeft());
}

int iconSide(int longestEdge)
{
    // Takes the first side that fits, so the list must stay in descending order. A longest edge of
    // 100 gives 64; anything below 32 gives 16, even an edge shorter than that.
    const auto side = std::ranges::find_if(iconSides, [&](int candidate) { return candidate <= longestEdge; });
    return side == std::end(iconSides) ? smallestIconSide : *side;
}

} // namespace

Image shrunk(const Image& image, double factor)
{
    return factor >= 1 ? image : image.resized(scaledSize(image.size(), factor));
}

Image scaled(const Image& image, double factor, const Step& step)
{
    // Kept as doubles until the limits are checked, because a large factor could overflow an int.
    // A side that rounds to 0 becomes 1.
    const double width = std::max(std::round(image.width() * factor), 1.0);
    const double height = std::max(std::round(image.height() * factor), 1.0);
    // Both limits are inclusive and both are needed: 10,000 by 8,000 just passes, while a square
    // of 16,384 keeps to the side limit but has far too many pixels.
    if (std::max(width, height) > longestScaledSide || width * height > mostPixels)
        throw Problem(u"That size would make an image too large."_s, step.id);
    return image.resized({int(width), int(height)});
}

Image centreSquare(const Image& image)
{
    const int side = std::min(image.width(), image.height());
    return image.cropped(centred({side, side}, image.size()));
}

Image croppedToRatio(const Image& image, const Step& step)
{
    const auto ratio = Engine::ratio(step.value);
    if (!ratio)
        throw Problem(u"Write the ratio as width:height."_s, step.id);

    const auto side = [](double length) { return std::max(int(std::lround(length)), 1); };
    // Keeps the side that limits the crop, so the other never has to grow. At 16:9, 4000 by 3000
    // becomes 4000 by 2250; at 1:1 it keeps its height and becomes 3000 by 3000.
    const bool keepsWidth = double(image.width()) / image.height() <= *ratio;
    const QSize size = keepsWidth ? QSize(image.width(), side(image.width() / *ratio))
                                  : QSize(side(image.height() * *ratio), image.height());
    return image.cropped(centred(size, image.size()));
}

Image onWhiteSquare(const Image& image, int side)
{
    // A picture that sticks out is refused rather than cut off. One exactly as long as the square
    // is accepted.
    if (image.longestEdge() > side)
        throw Problem(u"Resize before padding or choose a larger square."_s);
    return onSquare(image, side, whitePixel);
}

Image withWhiteBorder(const Image& image, int width)
{
    return image.over(Image::filled(image.size() + QSize(width, width) * 2, whitePixel), {width, width});
}

Image asIcon(const Image& image)
{
    const int side = iconSide(image.longestEdge());
    // The longest edge is brought to the icon's side and the rest stays clear: 100 by 50 becomes
    // about 64 by 32 on a square of 64.
    return onSquare(image.resized(scaledSize(image.size(), double(side) / image.longestEdge())), side, clearPixel);
}

Image withRoundedCorners(const Image& image, double radius)
{
    const float halfWidth = image.width() / 2.0f;
    const float halfHeight = image.height() / 2.0f;
    const float corner = std::min({float(radius), halfWidth, halfHeight});
    return image.withAlpha().mapped([=](Pixel pixel, int x, int y) {
        // How far the pixel's middle lies beyond the centre of the nearest corner's circle.
        const float across = std::abs(x + 0.5f - halfWidth) - (halfWidth - corner);
        const float down = std::abs(y + 0.5f - halfHeight) - (halfHeight - corner);
        // Both distances are positive only in the squares at the four corners. Everywhere else the
        // pixel is kept as it is.
        if (across <= 0 || down <= 0)
            return pixel;
        // The edge is smoothed over one pixel: with a radius of 10, a distance of 9.5 keeps the
        // pixel whole, 10 halves it and 10.5 clears it.
        return pixel.faded(std::clamp(corner - std::hypot(across, down) + 0.5f, 0.0f, 1.0f));
    });
}

} // namespace parvalo::Geometry
