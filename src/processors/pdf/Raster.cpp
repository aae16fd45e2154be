/*
 * Draws pages and judges by their pixels whether they are blank.
 */
#include "processors/pdf/Raster.h"

#include "processors/pdf/Pages.h"

#include <QImage>

#include <span>

namespace parvalo::Engine {
namespace {

qsizetype darkPixelsOf(const QImage& image)
{
    // The darkest channel decides, so pure yellow, with a blue of 0, counts as ink, while a grey
    // of 230 passes for paper.
    constexpr int lightestInk = 224;
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width()))
            count += std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) <= lightestInk;
    }
    return count;
}

} // namespace

QImage raster(const Pdf::Page& page, double edge)
{
    return page.render(edge / std::max(page.size().width(), page.size().height()));
}

bool blank(const Pdf::Page& page)
{
    constexpr double edge = 200;
    constexpr qsizetype pixelsPerSpeck = 1000;
    // Text settles the matter without the cost of rendering.
    if (hasText(page))
        return false;
    const QImage image = raster(page, edge);
    // Allows one dark pixel in a thousand for specks: about 28 on a page drawn at 141 × 200. A
    // very narrow page is still allowed one.
    return darkPixelsOf(image) <= std::max<qsizetype>(1, image.width() * image.height() / pixelsPerSpeck);
}

} // namespace parvalo::Engine
