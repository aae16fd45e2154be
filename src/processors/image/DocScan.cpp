#include "processors/image/DocScan.h"

#include "platform/vision/DocumentOutline.h"

namespace parvalo::DocScan {
namespace {

/// The shares of the paper's brightness that become black and white. The paper's own grain lies above the second.
constexpr float blackPoint = 0.15f;
constexpr float whitePoint = 0.92f;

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
    return image.combined(Vision::paperColour(image), [](Pixel pixel, Pixel paper) {
        const auto even = [](quint8 value, quint8 bare) {
            const float share = float(value) / std::max<quint8>(bare, 1);
            return Pixel::channel(255 * (share - blackPoint) / (whitePoint - blackPoint));
        };
        return Pixel{even(pixel.red, paper.red), even(pixel.green, paper.green), even(pixel.blue, paper.blue),
                     pixel.alpha};
    });
}

} // namespace parvalo::DocScan
