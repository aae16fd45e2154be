#include "ui/kit/Surface.h"

#include <QPainter>

#include <cmath>

namespace parvalo {
namespace {

void drawRounded(QPainter& painter, const QRectF& bounds, double radius)
{
    const double fitting = std::clamp(radius, 0.0, std::max(0.0, std::min(bounds.width(), bounds.height()) / 2));
    painter.drawRoundedRect(bounds, fitting, fitting);
}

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
    if (!fill.isClear() || fade != Fade::none) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brushOf(*this, bounds));
        drawRounded(painter, bounds, radius);
    }
    if (strokeWidth > 0 && !stroke.isClear()) {
        QPen pen(stroke.color(), strokeWidth, Qt::SolidLine, Qt::FlatCap);
        if (dash > 0)
            pen.setDashPattern({dash / strokeWidth, dashGap / strokeWidth});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double inset = strokeWidth / 2;
        drawRounded(painter, bounds.adjusted(inset, inset, -inset, -inset), radius - inset);
    }
    painter.restore();
}

} // namespace parvalo
