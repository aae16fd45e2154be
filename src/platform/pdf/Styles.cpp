/*
 * Translates styles between PDF and Qt. For reading, it takes an annotation's colour array, border
 * width and appearance string apart into QColor and Label values; for writing, painted() turns a
 * QPainterPath into content stream operators. Numbers that make no colour come out as an invalid
 * QColor, which styleOf() passes over and painted() takes as no paint.
 */
#include "platform/pdf/Styles.h"

#include "platform/base/Regex.h"
#include "platform/pdf/Syntax.h"

#include <QFloat16>
#include <QPainterPath>

#include <bit>

namespace parvalo::Pdf {
namespace {

using Syntax::numbers;

// The number of parts tells the colour space: one is grey, three are RGB, four are CMYK. A part of
// 1.2 counts as 1.
QColor colourOf(std::vector<double> parts)
{
    for (double& part : parts)
        part = std::clamp(part, 0.0, 1.0);
    switch (parts.size()) {
    case 1: return QColor::fromRgbF(parts[0], parts[0], parts[0]);
    case 3: return QColor::fromRgbF(parts[0], parts[1], parts[2]);
    case 4: return QColor::fromCmykF(parts[0], parts[1], parts[2], parts[3]).toRgb();
    default: return {};
    }
}

QString familyOf(const QString& fontName)
{
    if (fontName.startsWith(u"Co"))
        return u"Courier"_s;
    return fontName.startsWith(u"Ti") ? u"Times"_s : u"Helvetica"_s;
}

QByteArray operands(const QColor& colour)
{
    return numbers({colour.redF(), colour.greenF(), colour.blueF()});
}

QByteArray outline(const QPainterPath& path)
{
    QByteArray content;
    QPointF start;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element point = path.elementAt(index);
        // Qt stores a cubic curve as three elements, the first marked as CurveTo. The c operator
        // has to follow the third, whose neighbour two places back is that first one.
        const bool endsCurve = index >= 2 && path.elementAt(index - 2).isCurveTo();
        content += numbers({point.x, point.y});
        content += point.isMoveTo() ? " m\n" : point.isLineTo() ? " l\n" : endsCurve ? " c\n" : " ";
        // Coming back to the start closes the subpath, so that a stroke is joined there instead of
        // ending in two caps.
        if (point.isMoveTo())
            start = point;
        else if ((point.isLineTo() || endsCurve) && start == point)
            content += "h\n";
    }
    return content;
}

} // namespace

QColor painterColour(const Colour& colour)
{
    if (!colour.isWide)
        return QColor::fromRgbF(colour.red, colour.green, colour.blue, colour.alpha);
    // Channels within 0 to 1 would otherwise be cut to 16 bits.
    const auto half = [](float channel) { return std::bit_cast<ushort>(qfloat16(channel)); };
    return QColor(QColor::ExtendedRgb, half(colour.alpha), half(colour.red), half(colour.green), half(colour.blue));
}

Colour labelColour(const QColor& colour)
{
    return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF(), colour.spec() == QColor::ExtendedRgb};
}

QColor colourOf(Object array)
{
    return colourOf(numbersOf(array));
}

double borderWidthOf(Object annotation)
{
    const Objects border = items(entry(annotation, "/Border"));
    // The width in /BS goes before the third number of /Border, and without both it is 1: a lone
    // [0 0 2] gives 2. A negative width becomes 0.
    return std::max(numberOf(entry(entry(annotation, "/BS"), "/W"), border.size() > 2 ? numberOf(border[2]) : 1), 0.0);
}

Label styleOf(Object appearance, Object quadding)
{
    static const Regex font(uR"(/([^\s/]++)\s++([\d.]++)\s++Tf)"_s);
    // Takes one to four numbers before g, rg or k, as in 0 0 1 rg for blue. The lookbehind keeps a
    // match from starting inside a number.
    static const Regex fill(uR"((?<!\S)((?:[\d.]++\s++){1,4})(?:g|rg|k)\b)"_s);
    const QString style = textOf(appearance);
    const qint64 side = integerOf(quadding);
    Label label{.fontSize = 0,
                .alignment = side == 1   ? Qt::AlignHCenter
                             : side == 2 ? Qt::AlignRight
                                         : Qt::AlignLeft,
                .family = familyOf({})};
    if (const auto match = font.first(style)) {
        label.family = familyOf(match->text(1));
        label.isBold = match->text(1).endsWith(u"Bo") || match->text(1).contains(u"Bold");
        label.fontSize = match->text(2).toDouble();
    }
    if (const auto match = fill.first(style)) {
        std::vector<double> parts;
        for (const QString& part : match->text(1).simplified().split(u' '))
            parts.push_back(part.toDouble());
        // Two numbers make no colour, so the label then keeps the one it has.
        if (const QColor colour = colourOf(parts); colour.isValid())
            label.colour = labelColour(colour);
    }
    return label;
}

QByteArray painted(const QPainterPath& path, const QColor& fill, const QColor& stroke, double width)
{
    // PDF draws a line of width 0 as thin as the device can, so a stroke without width has to be
    // left out altogether.
    const bool strokes = stroke.isValid() && width > 0;
    if (path.isEmpty() || (!fill.isValid() && !strokes))
        return {};
    QByteArray content = "q\n";
    if (fill.isValid())
        content += operands(fill) + " rg\n";
    if (strokes)
        content += operands(stroke) + " RG " + numbers({width}) + " w\n";
    return content + outline(path) + (!strokes ? "f" : fill.isValid() ? "B" : "S") + " Q\n";
}

} // namespace parvalo::Pdf
