#include "processors/image/DocScan.h"

#include "platform/vision/DocumentOutline.h"

namespace parvalo::DocScan {
namespace {

/// The shares of the paper's brightness that become black and white. The paper's own grain lies above the second.
constexpr float blackPoint = 0.15f;
constexpr float whitePoint = 0.92f;
/// Faint print, such as small type photographed from afar, is made dark over at least this much of the range.
constexpr float leastRange = 0.15f;
/// Below the darkest print by this share of the range above it, so that faint print is darkened without its strokes
/// running together.
constexpr float printDepth = 0.25f;

} // namespace

Image straighten(const Image& image)
{
    const auto outline = Vision::documentOutline(image);
    if (!outline || outline->confidence <= Vision::convincingOutline)
        return image;
    return Vision::perspectiveCorrected(image, outline->corners);
}

Image enhance(const Image& image)
{
    const Image paper = Vision::paperColour(image);
    const float darkest = float(Vision::printDarkness(image, paper));
    const float black = std::clamp(darkest - printDepth * (whitePoint - darkest), blackPoint, whitePoint - leastRange);
    return image.combined(paper, [black](Pixel pixel, Pixel paper) {
        const auto even = [black](quint8 value, quint8 bare) {
            const float share = float(value) / std::max<quint8>(bare, 1);
            return Pixel::channel(255 * (share - black) / (whitePoint - black));
        };
        return Pixel{even(pixel.red, paper.red), even(pixel.green, paper.green), even(pixel.blue, paper.blue),
                     pixel.alpha};
    });
}

} // namespace parvalo::DocScan
