/*
 * Paints marks onto any painter that works in picture pixels, which lets the canvas preview and
 * the saved copy share the same code. Blurs are painted first as opaque tiles, then the other
 * marks in list order, so an arrow or step stays visible on top of a blur. Sizes derive from
 * unitOf(), and colours for blurs are sampled from the unpainted picture.
 */
#include "ui/capture/Annotation.h"

#include "ui/kit/Painter.h"

#include <QImage>
#include <QRandomGenerator>

#include <cmath>

namespace parvalo {
namespace {

using Kind = Annotation::Kind;

// An alpha of 95 out of 255 covers about 37%, so what lies beneath stays readable. Highlights that
// overlap grow stronger.
const QColor highlighter(255, 214, 10, 95);

/// The width of a line, which all other sizes are multiples of. Marks look alike on small and large pictures.
double unitOf(const QImage& picture)
{
    // A 2100 × 2100 picture gives 2100 / 210 = 10. One of 300 × 300 would give about 1.4 and is
    // raised to 2.
    return std::max(2.0, std::sqrt(double(picture.width()) * picture.height()) / 210);
}

/// The mean colour just outside the area, leaving out whatever is hidden.
QColor surroundingColour(const QImage& picture, const QRect& area, const QList<QRect>& hidden)
{
    constexpr int samplesPerSide = 32;
    // One pixel beyond the area on each side, so the samples never come from inside it. Up to 32
    // points are read along each of the four sides.
    const QRect ring = area.adjusted(-1, -1, 1, 1);
    float red = 0, green = 0, blue = 0, count = 0;
    for (int sample = 0; sample < samplesPerSide; ++sample) {
        const int x = ring.left() + ring.width() * sample / samplesPerSide;
        const int y = ring.top() + ring.height() * sample / samplesPerSide;
        for (const QPoint point : {QPoint(x, ring.top()), {x, ring.bottom()}, {ring.left(), y}, {ring.right(), y}}) {
            const auto covers = [point](const QRect& other) { return other.contains(point); };
            // Points beyond the picture's edge are skipped, and so are those under another blur,
            // whose colour would otherwise leak into this one.
            if (!picture.valid(point) || std::ranges::any_of(hidden, covers))
                continue;
            const QColor colour = picture.pixelColor(point);
            red += colour.redF();
            green += colour.greenF();
            blue += colour.blueF();
            ++count;
        }
    }
    // Nothing is left to sample when the blur covers the whole picture, for example; grey avoids a
    // division by zero.
    return count > 0 ? QColor::fromRgbF(red / count, green / count, blue / count) : QColor(Qt::gray);
}

// Fills the area with the base colour, then lays a faint tile of black or white over each square.
// `side` must be above zero or the loops would not end; unitOf() is at least 2, so the caller
// passes 5 or more.
void paintMosaic(QPainter& painter, const QRect& area, const QColor& base, int side)
{
    constexpr int faintest = 14;
    constexpr int strongest = 70;
    painter.fillRect(area, base);
    QColor shade = base.lightnessF() > 0.5 ? Qt::black : Qt::white;
    for (int y = area.top(); y <= area.bottom(); y += side) {
        QRandomGenerator pattern(quint32(y - area.top())); // Seeded, so that it holds still while it is dragged out.
        for (int x = area.left(); x <= area.right(); x += side) {
            // The upper bound is exclusive, so alpha runs from 14 to 69.
            shade.setAlpha(pattern.bounded(faintest, strongest));
            // Tiles in the last column and row can reach past the area, so they are cut to it.
            painter.fillRect(QRect(x, y, side, side) & area, shade);
        }
    }
}

void paintBlurs(QPainter& painter, const QImage& picture, const QList<Annotation>& marks)
{
    // All areas are gathered before any is painted, since each one's colour must leave out every
    // other. toAlignedRect() rounds outwards, so a pixel that is only partly covered is hidden
    // whole.
    QList<QRect> hidden;
    for (const Annotation& mark : marks) {
        if (mark.kind == Kind::blur)
            hidden.append(mark.bounds().toAlignedRect());
    }
    for (const QRect& area : hidden)
        paintMosaic(painter, area, surroundingColour(picture, area, hidden), qRound(2.5 * unitOf(picture)));
}

void paintArrow(QPainter& painter, const Annotation& mark, double unit)
{
    const QLineF line(mark.from, mark.to);
    const double length = line.length();
    // With a unit of 4 the head is 22 long. An arrow shorter than that is all head, which keeps
    // the shaft from getting a negative length.
    const double head = std::min(5.5 * unit, length);
    const QPolygonF outline{{0, -0.15 * unit}, {length - head, -0.12 * head}, {length - head, -0.45 * head},
                            {length, 0},       {length - head, 0.45 * head},  {length - head, 0.12 * head},
                            {0, 0.15 * unit}};
    painter.setPen(QPen(mark.colour, unit / 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(mark.colour);
    // The outline lies along the x axis with its tail at the origin, then is turned and moved to
    // `from`. QLineF counts angles anticlockwise and rotate() turns clockwise on the screen, hence
    // the minus.
    painter.drawPolygon(QTransform::fromTranslate(mark.from.x(), mark.from.y()).rotate(-line.angle()).map(outline));
}

void paintBox(QPainter& painter, const Annotation& mark, double unit)
{
    painter.setPen(QPen(mark.colour, unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(mark.bounds(), unit, unit);
}

void paintStep(QPainter& painter, const Annotation& mark, double unit, int number)
{
    // With a unit of 4 the radius is 18 and the font size 20, so the number grows with its disc.
    const double radius = 4.5 * unit;
    const QRectF disc(mark.to - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setPen(QPen(Qt::white, unit / 2));
    painter.setBrush(mark.colour);
    painter.drawEllipse(disc);
    painter.setFont(Font(qRound(1.1 * radius)).bold());
    painter.drawText(disc, Qt::AlignCenter, QString::number(number));
}

} // namespace

void paintAnnotations(QPainter& painter, const QImage& picture, const QList<Annotation>& marks)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false); // A soft edge would let some of what it covers through.
    paintBlurs(painter, picture, marks);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = unitOf(picture);
    // Counts steps only: step, arrow, step are numbered 1 and 2. Undoing the last step frees its
    // number for the next one.
    int steps = 0;
    for (const Annotation& mark : marks) {
        switch (mark.kind) {
        case Kind::arrow: paintArrow(painter, mark, unit); break;
        case Kind::box: paintBox(painter, mark, unit); break;
        case Kind::highlight: painter.fillRect(mark.bounds(), highlighter); break;
        case Kind::step: paintStep(painter, mark, unit, ++steps); break;
        case Kind::blur: break;
        }
    }
    painter.restore();
}

QImage annotated(const QImage& picture, const QList<Annotation>& marks)
{
    // Gives the painter a 32-bit format it can draw on, whatever the picture's own, and keeps
    // transparency if there is any.
    QImage copy = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QPainter painter(&copy);
    paintAnnotations(painter, picture, marks);
    painter.end();
    return copy;
}

} // namespace parvalo
