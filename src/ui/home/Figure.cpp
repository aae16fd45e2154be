/*
 * Builds pictures as values: a size, and a function that paints them. Modifiers such as moved() or
 * faded() return a new figure that holds a copy of the old painting function, changes the painter
 * and then calls it, so the one written last acts outermost. Nothing is drawn until Figure::paint
 * runs, for example from the widget that view() makes.
 */
#include "ui/home/Figure.h"

#include "ui/kit/Painter.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/Symbols.h"
#include "ui/kit/Theme.h"

#include <QPainterPath>

#include <cmath>

namespace parvalo {
namespace {

/// The corner of something that leaves this much room.
QPointF aligned(QSizeF room, Qt::Alignment alignment)
{
    // An axis without a flag falls to the middle. The room may be negative: something 30 wide
    // centred on 20 starts at -5 and sticks out evenly.
    const double across = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;
    const double down = alignment & Qt::AlignTop ? 0 : alignment & Qt::AlignBottom ? 1 : 0.5;
    return {room.width() * across, room.height() * down};
}

/// Each figure is `step` times its own size, and the spacing, further on than the one before.
Figure stacked(const QList<Figure>& figures, QPointF step, double spacing, Qt::Alignment alignment)
{
    // In a row with a spacing of 10, figures 80 and 48 wide start at 0 and 90 and make a width of
    // 138; the spacing after the last never enters the size. A step of zero keeps each start at
    // the origin, which gives layers.
    QList<QPointF> starts;
    QPointF next;
    QSizeF size(0, 0);
    for (const Figure& figure : figures) {
        const QSizeF own = figure.size();
        starts.append(next);
        size = size.expandedTo({next.x() + own.width(), next.y() + own.height()});
        next += QPointF((own.width() + spacing) * step.x(), (own.height() + spacing) * step.y());
    }
    return Figure(size, [=](Painter& painter) {
        // The offset comes from the whole size, so along the stacking axis it must be zero, or it
        // would add to the start. row() and column() ensure this with AlignLeft and AlignTop.
        for (qsizetype index = 0; index < figures.size(); ++index)
            figures[index].paint(painter, starts[index] + aligned(size - figures[index].size(), alignment));
    });
}

/// Symbols are bitmaps, so they are made in the size in which they end up rather than stretched.
Figure bitmap(const QString& name, Font font, Ink ink, double sheen)
{
    const double side = Symbols::side(font);
    return Figure({side, side}, [=](Painter& painter) {
        // The root of the determinant is the scale along one side, whatever the turn: a
        // determinant of 9 asks for a symbol three times as large.
        const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        const Font enlarged(qRound(font.size * scale), font.weight);
        QImage image(Symbols::side(enlarged), Symbols::side(enlarged), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        Symbols::paint(imagePainter, image.rect(), name, enlarged, ink);
        // Keeps the sheen on the pixels that the symbol covers, not on the empty square around it.
        imagePainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        Surface{{Ink::white, sheen}}.fadingTo({Ink::white, 0}, Surface::Fade::down).paint(imagePainter, image.rect());
        imagePainter.end();
        const QSizeF drawn = QSizeF(image.size()) / scale;
        // Rounded in device pixels and mapped back, so that an unturned bitmap meets the pixel
        // grid and stays sharp.
        const QPointF corner = painter.deviceTransform().map(aligned(QSizeF(side, side) - drawn, Qt::AlignCenter));
        painter.drawImage(QRectF(painter.deviceTransform().inverted().map(QPointF(corner.toPoint())), drawn), image);
    });
}

} // namespace

Figure::Figure(QSizeF size, Paint paint)
    : m_size(size)
    , m_paint(std::move(paint))
{
}

void Figure::paint(Painter& painter, QPointF corner) const
{
    // Modifiers leave their transform, opacity and clip on the painter; without this pair they
    // would leak into the figure painted next.
    painter.save();
    // On whole points, which keeps thin bars sharp.
    painter.translate(corner.toPoint());
    m_paint(painter);
    painter.restore();
}

Figure Figure::transformed(const QTransform& transform, QSizeF size) const
{
    return Figure(size, [paint = m_paint, transform](Painter& painter) {
        // Combined with the transform already set, so order counts: moved(10, 0).scaled(2) shifts
        // by 20, scaled(2).moved(10, 0) by 10.
        painter.setTransform(transform, true);
        paint(painter);
    });
}

Figure Figure::moved(double right, double down) const
{
    return transformed(QTransform::fromTranslate(right, down), m_size);
}

Figure Figure::turned(double degrees, Qt::Alignment pivot) const
{
    const QPointF at = aligned(m_size, pivot);
    return transformed(QTransform::fromTranslate(at.x(), at.y()).rotate(degrees).translate(-at.x(), -at.y()), m_size);
}

Figure Figure::scaled(double factor) const
{
    return transformed(QTransform::fromScale(factor, factor), m_size * factor);
}

Figure Figure::padded(double horizontal, double vertical) const
{
    return transformed(QTransform::fromTranslate(horizontal, vertical), m_size + 2 * QSizeF(horizontal, vertical));
}

Figure Figure::framed(double width) const
{
    return padded((width - m_size.width()) / 2, 0);
}

Figure Figure::faded(double opacity) const
{
    return Figure(m_size, [paint = m_paint, opacity](Painter& painter) {
        // Multiplied, so that nested fades combine: 0.5 within 0.5 paints at 0.25.
        painter.setOpacity(painter.opacity() * opacity);
        paint(painter);
    });
}

Figure Figure::clipped(double cornerRadius) const
{
    return Figure(m_size, [paint = m_paint, size = m_size, cornerRadius](Painter& painter) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF({}, size), cornerRadius, cornerRadius);
        // Narrows a clip that is already set. A shadow reaches beyond the size, so clipping after
        // shadowed() would cut it off.
        painter.setClipPath(frame, Qt::IntersectClip);
        paint(painter);
    });
}

Figure Figure::shadowed(double blur, double cornerRadius) const
{
    const Figure shadow(m_size, [size = m_size, blur, cornerRadius](Painter& painter) {
        // A few faint rectangles, each larger than the last, pass for a blur at this size.
        constexpr int rings = 6;
        const Ink ink(Ink::black, Theme::isDark() ? 0.04 : 0.025);
        for (int ring = 1; ring <= rings; ++ring) {
            // With a blur of 4 the rings reach from about 0.3 to 5.6 points. The power crowds them
            // near the edge, so the shadow thins outwards.
            const double reach = 1.4 * blur * std::pow(double(ring) / rings, 1.6);
            painter.surface(QRectF({}, size).adjusted(-reach, -reach, reach, reach), {ink, cornerRadius + reach});
        }
    });
    return shadow.under(*this);
}

Figure Figure::on(const Surface& surface) const
{
    return Draw::shape(m_size.width(), m_size.height(), surface).under(*this);
}

Figure Figure::under(const Figure& overlay, Qt::Alignment alignment) const
{
    // The base alone sets the size, so an overlay can hang over its edge without pushing the
    // neighbours away.
    return Figure(m_size, [base = *this, overlay, alignment](Painter& painter) {
        base.paint(painter, {});
        overlay.paint(painter, aligned(base.size() - overlay.size(), alignment));
    });
}

Drawing* Figure::view(Qt::Alignment alignment, double scale) const
{
    // Fitted anew at each painting. A figure of 100 by 50 in bounds of 80 by 60, at scale 1, takes
    // the least of 1, 0.8 and 1.2. Parts that reach beyond the natural size aren't counted.
    auto* drawing = new Drawing([figure = *this, alignment, scale](Painter& painter, const QRectF& bounds) {
        const QSizeF natural = figure.size();
        const Figure fitted =
            figure.scaled(std::min({scale, bounds.width() / natural.width(), bounds.height() / natural.height()}));
        fitted.paint(painter, aligned(bounds.size() - fitted.size(), alignment));
    });
    return drawing->wide()->tall();
}

Figure Draw::shape(double width, double height, const Surface& surface)
{
    return Figure({width, height}, [=](Painter& painter) { painter.surface({0, 0, width, height}, surface); });
}

Figure Draw::capsule(double width, double height, Ink ink)
{
    return shape(width, height, {ink, Surface::capsule});
}

Figure Draw::text(const QString& text, const QFont& font, Ink ink)
{
    constexpr double lineSpacing = 1.27;
    // The height follows the font alone, so texts in one font are equally tall: 10 pixels give 13.
    // The font must be sized in pixels, since pixelSize() is -1 for one sized in points.
    const QSizeF size(std::ceil(QFontMetricsF(font).horizontalAdvance(text)), qRound(font.pixelSize() * lineSpacing));
    return Figure(size, [=](Painter& painter) {
        painter.setFont(font);
        painter.setPen(ink.color());
        painter.drawText(QRectF({}, size), Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    });
}

Figure Draw::symbol(const QString& name, Font font, Ink ink)
{
    return bitmap(name, font, ink, 0);
}

Figure Draw::gradientSymbol(const QString& name, Font font, Ink ink)
{
    return bitmap(name, font, ink, 0.35);
}

Figure Draw::row(const QList<Figure>& figures, double spacing, Qt::Alignment alignment)
{
    return stacked(figures, {1, 0}, spacing, alignment | Qt::AlignLeft);
}

Figure Draw::column(const QList<Figure>& figures, double spacing, Qt::Alignment alignment)
{
    return stacked(figures, {0, 1}, spacing, alignment | Qt::AlignTop);
}

Figure Draw::layers(const QList<Figure>& figures)
{
    return stacked(figures, {0, 0}, 0, Qt::AlignCenter);
}

QList<Figure> Draw::each(int count, const std::function<Figure(int)>& make)
{
    QList<Figure> figures;
    for (int index = 0; index < count; ++index)
        figures.append(make(index));
    return figures;
}

} // namespace parvalo
