/*
 * Paints a rounded rectangle with a plain or fading fill and, if asked, a solid or dashed outline.
 * The methods that adjust a surface return a changed copy, so calls can be chained and the
 * original stays as it was. Painting fills first and strokes on top. Plain fills try fillInPieces,
 * which reuses corners kept in QPixmapCache and thus belongs on the main thread; if it declines,
 * the painter draws the whole shape.
 */
#include "ui/kit/Surface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

#include <cmath>

namespace parvalo {
namespace {

// Limits the radius to half the shorter side, so an oversized one gives a capsule: 100 by 20
// allows at most 10. The inner maximum keeps the upper limit from falling below the lower, which
// std::clamp forbids.
double fitted(double radius, const QRectF& bounds)
{
    return std::clamp(radius, 0.0, std::max(0.0, std::min(bounds.width(), bounds.height()) / 2));
}

void drawRounded(QPainter& painter, const QRectF& bounds, double radius)
{
    painter.drawRoundedRect(bounds, fitted(radius, bounds), fitted(radius, bounds));
}

/// The four corners of a rounded rectangle, pushed together. The radius is in pixels.
QPixmap corners(double radius, const QColor& color)
{
    // The key has to name everything the picture depends on, or surfaces would get each other's
    // corners.
    const QString key = QStringLiteral("corners %1 %2").arg(radius).arg(color.rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Rounded up to whole pixels: a radius of 4.5 gives a picture of 10 by 10, four corners of 5
    // each.
    pixmap = QPixmap(2 * qCeil(radius), 2 * qCeil(radius));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    drawRounded(painter, pixmap.rect(), radius);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

/// Fills with plain rectangles and ready-made corners, unless the bounds don't lie on whole pixels. Qt shares the fill
/// of even a small path out among threads and waits for them, which costs far more than the fill.
bool fillInPieces(QPainter& painter, const QRectF& bounds, double radius, const QColor& color)
{
    const QTransform toPixels = painter.deviceTransform();
    const double scale = toPixels.m11();
    const QRectF pixels = toPixels.mapRect(bounds);
    const double pixelRadius = fitted(radius, bounds) * scale;
    const bool isUpright = toPixels.type() <= QTransform::TxScale && scale == toPixels.m22();
    // Corners that would overlap are declined: a capsule 11 high has a radius of 5.5, and two
    // corners of 6 don't fit. All checks come before the first stroke, as the caller paints the
    // full shape after a refusal and a translucent colour would otherwise be laid on twice.
    if (painter.paintEngine()->type() != QPaintEngine::Raster || !isUpright || pixels != QRectF(pixels.toRect())
        || pixelRadius <= 0 || 2 * qCeil(pixelRadius) > std::min(pixels.width(), pixels.height()))
        return false;

    const QPixmap pieces = corners(pixelRadius, color);
    const int pixelSide = pieces.width() / 2;
    // Back in the painter's units: a radius of 6 at scale 1.5 gives corners of 9 pixels, drawn 6
    // wide.
    const double side = pixelSide / scale;
    const double between = bounds.width() - 2 * side;
    for (const int row : {0, 1}) {
        const double top = row == 0 ? bounds.top() : bounds.bottom() - side;
        painter.drawPixmap(QRectF(bounds.left(), top, side, side), pieces,
                           QRectF(0, row * pixelSide, pixelSide, pixelSide));
        painter.drawPixmap(QRectF(bounds.right() - side, top, side, side), pieces,
                           QRectF(pixelSide, row * pixelSide, pixelSide, pixelSide));
    }
    // The pieces have to meet at pixel edges; smoothed edges would show as seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (between > 0) {
        painter.fillRect(QRectF(bounds.left() + side, bounds.top(), between, side), color);
        painter.fillRect(QRectF(bounds.left() + side, bounds.bottom() - side, between, side), color);
    }
    if (bounds.height() > 2 * side)
        painter.fillRect(bounds.adjusted(0, side, 0, -side), color);
    // Surface::paint strokes the outline after this and counts on smoothing.
    painter.setRenderHint(QPainter::Antialiasing);
    return true;
}

// Gives the solid colour that a translucent one shows on the canvas. Black at a quarter of full
// opacity over white becomes 0.75 in each channel.
QColor overCanvas(const QColor& color)
{
    const QColor canvas = Ink(Ink::canvas).color();
    const auto mixed = [&](float (QColor::*channel)() const) {
        return std::lerp((canvas.*channel)(), (color.*channel)(), color.alphaF());
    };
    return QColor::fromRgbF(mixed(&QColor::redF), mixed(&QColor::greenF), mixed(&QColor::blueF));
}

QBrush brushOf(const Surface& surface, const QRectF& bounds)
{
    if (surface.fade == Surface::Fade::none)
        return surface.fill.color();
    const QPointF end = surface.fade == Surface::Fade::across ? bounds.topRight()
                        : surface.fade == Surface::Fade::down ? bounds.bottomLeft()
                                                              : bounds.bottomRight();
    QLinearGradient gradient(bounds.topLeft(), end);
    // A fade from a wash to a solid colour shows bands unless both of its ends are solid.
    const bool endsSolid = surface.fadeEnd.color().alphaF() == 1;
    gradient.setColorAt(0, endsSolid ? overCanvas(surface.fill.color()) : surface.fill.color());
    gradient.setColorAt(1, surface.fadeEnd.color());
    return gradient;
}

} // namespace

Surface Surface::outlined(Ink ink, double width) const
{
    Surface surface = *this;
    surface.stroke = ink;
    surface.strokeWidth = width;
    return surface;
}

Surface Surface::dashed(double drawn, double leftOut) const
{
    Surface surface = *this;
    surface.dash = drawn;
    surface.dashGap = leftOut;
    return surface;
}

Surface Surface::fadingTo(Ink ink, Fade direction) const
{
    Surface surface = *this;
    surface.fadeEnd = ink;
    surface.fade = direction;
    return surface;
}

void Surface::paint(QPainter& painter, const QRectF& bounds) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A clear fill counts as done without drawing. A fade always takes the longer way below.
    const bool isFilled = fade == Fade::none && (fill.isClear() || fillInPieces(painter, bounds, radius, fill.color()));
    if (!isFilled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brushOf(*this, bounds));
        drawRounded(painter, bounds, radius);
    }
    if (strokeWidth > 0 && !stroke.isClear()) {
        QPen pen(stroke.color(), strokeWidth, Qt::SolidLine, Qt::FlatCap);
        // QPen measures dashes in pen widths, so a dash of 6 with a width of 2 becomes 3. The flat
        // cap keeps dashes from growing at their ends.
        if (dash > 0)
            pen.setDashPattern({dash / strokeWidth, dashGap / strokeWidth});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen draws centred on its path, so moving in by half its width keeps the outline inside
        // the bounds. With a width of 2, a radius of 6 becomes 5, and the outer edge still curves
        // with 6.
        const double inset = strokeWidth / 2;
        drawRounded(painter, bounds.adjusted(inset, inset, -inset, -inset), radius - inset);
    }
    painter.restore();
}

} // namespace parvalo
