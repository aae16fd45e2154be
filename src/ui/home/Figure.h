#pragma once

#include "ui/kit/Font.h"
#include "ui/kit/Surface.h"

#include <QList>
#include <QSizeF>

#include <functional>

namespace parvalo {

class Drawing;
class Painter;

/// A drawing of a natural size, put together from shapes, symbols and texts. It is a value and not a widget, so a board
/// full of pictures costs one widget for each:
///
///     Draw::row({Draw::symbol(u"doc"_s, Font(34), Tint::blue).turned(-6), Draw::text(u"PDF"_s, Font::caption)}, 6)
class Figure {
public:
    /// Paints between the origin and the size, though it may reach beyond.
    using Paint = std::function<void(Painter&)>;
    Figure(QSizeF size, Paint paint);

    QSizeF size() const { return m_size; }
    void paint(Painter& painter, QPointF corner) const;

    // These leave the room that it takes as it is.
    Figure moved(double right, double down) const;
    /// Clockwise, about its centre or the middle of an edge.
    Figure turned(double degrees, Qt::Alignment pivot = Qt::AlignCenter) const;
    Figure faded(double opacity) const;
    Figure clipped(double cornerRadius) const;
    /// With the shadow of a rectangle with such corners.
    Figure shadowed(double blur, double cornerRadius) const;
    Figure on(const Surface& surface) const;
    Figure under(const Figure& overlay, Qt::Alignment alignment = Qt::AlignCenter) const;

    // These change it.
    Figure scaled(double factor) const;
    Figure padded(double horizontal, double vertical) const;
    /// Centred in that width.
    Figure framed(double width) const;

    /// As a widget that takes the free room. It is drawn at that scale, or smaller when it wouldn't fit.
    Drawing* view(Qt::Alignment alignment = Qt::AlignCenter, double scale = 1) const;

private:
    Figure transformed(const QTransform& transform, QSizeF size) const;

    QSizeF m_size;
    Paint m_paint;
};

namespace Draw {

Figure shape(double width, double height, const Surface& surface);
Figure capsule(double width, double height, Ink ink);
Figure text(const QString& text, const QFont& font, Ink ink = Ink::primary);
Figure symbol(const QString& name, Font font, Ink ink = Ink::primary);
/// A little lighter towards its top.
Figure gradientSymbol(const QString& name, Font font, Ink ink);

Figure row(const QList<Figure>& figures, double spacing, Qt::Alignment alignment = Qt::AlignVCenter);
Figure column(const QList<Figure>& figures, double spacing, Qt::Alignment alignment = Qt::AlignHCenter);
/// Centred on each other, the last on top.
Figure layers(const QList<Figure>& figures);
QList<Figure> each(int count, const std::function<Figure(int index)>& make);

} // namespace Draw

} // namespace parvalo
