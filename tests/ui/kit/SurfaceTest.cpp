/*
 * Compares the kit's surface painting with Qt's rounded rectangle, drawn by the same helper with
 * the same brush. The largest difference of any pixel must stay within a small allowance for
 * smoothed edges, at whole and fractional scales.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Surface.h"

#include <QPainter>

namespace parvalo {
namespace {

QImage painted(double scale, const std::function<void(QPainter&)>& paint)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
    // Ending the painter completes the drawing before the image is handed back.
    painter.end();
    return image;
}

int largestDifference(const QImage& first, const QImage& second)
{
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            largest = std::max(largest, std::abs(qRed(first.pixel(x, y)) - qRed(second.pixel(x, y))));
    }
    return largest;
}

TEST(Surface, IsARoundedRectangleWithoutSeamsAtEveryScale)
{
    constexpr int mostFromSmoothing = 12;
    // Being half transparent, the wash shows seams: covered once, black turns to 128, covered
    // twice to about 192, and a gap stays 0. Both errors are far beyond the allowance.
    const QColor wash(255, 255, 255, 128);
    // A radius of 16 on a side of 32 makes a circle and 15.5 on a height of 31 a pill, so no
    // straight edge is left there. The last shape starts at half a unit.
    const std::pair<QRectF, double> shapes[] = {{{4, 8, 120, 100}, 17},
                                                {{4, 4, 32, 32}, 16},
                                                {{4, 4, 61, 31}, 15.5},
                                                {{4, 4, 40, 16}, 4.5},
                                                {{3.5, 4, 50, 50}, 9}};
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        for (const auto& shape : shapes) {
            const QImage surface = painted(scale, [&](QPainter& painter) {
                Surface{wash, shape.second}.paint(painter, shape.first);
            });
            const QImage plain = painted(scale, [&](QPainter& painter) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(wash);
                painter.drawRoundedRect(shape.first, shape.second, shape.second);
            });
            EXPECT_LE(largestDifference(surface, plain), mostFromSmoothing) << scale << " " << shape.second;
        }
    }
}

} // namespace
} // namespace parvalo
