/*
 * Draws appearances for annotations from their own entries. contentFor draws the shape for each
 * kind, and labelOf supplies the words for stamps and free text. drawCommentAppearances collects
 * the labels, has them lettered in one call, and then goes through the comments again in the same
 * order to join each shape with its lettering. Shapes are drawn in the coordinates of /Rect, which
 * is also the box of the drawing.
 */
#include "platform/pdf/CommentAppearances.h"

#include "platform/pdf/Lettering.h"
#include "platform/pdf/Styles.h"
#include "platform/pdf/Syntax.h"

#include <QPainterPath>

namespace parvalo::Pdf {
namespace {

constexpr double textInset = 2;

std::string kindOf(Object comment)
{
    return nameOf(entry(comment, "/Subtype"));
}

QRectF boxOf(Object comment)
{
    // A missing or unreadable /Rect counts as an empty box.
    return rectOf(entry(comment, "/Rect")).value_or(QRectF());
}

QColor inkOf(Object comment, const QColor& fallback = Qt::black)
{
    const QColor colour = colourOf(entry(comment, "/C"));
    return colour.isValid() ? colour : fallback;
}

QPolygonF pointsOf(Object array)
{
    const auto numbers = numbersOf(array);
    QPolygonF points;
    // Takes the numbers in pairs and drops an odd one at the end: five numbers give two points.
    for (size_t index = 0; index + 1 < numbers.size(); index += 2)
        points.append({numbers[index], numbers[index + 1]});
    return points;
}

/// A band along each marked piece of text, between two shares of its height.
QByteArray bands(Object comment, double from, double to, const QColor& colour)
{
    const QPolygonF corners = pointsOf(entry(comment, "/QuadPoints"));
    QList<QRectF> pieces;
    // Four corners make one piece, and an incomplete group at the end is ignored. The bounding box
    // makes the order of the corners irrelevant, and turns a slanted piece into an upright band.
    for (qsizetype index = 0; index + 4 <= corners.size(); index += 4)
        pieces.append(QPolygonF(corners.mid(index, 4)).boundingRect());
    // Without usable corners the whole box is marked.
    if (pieces.isEmpty())
        pieces.append(boxOf(comment));
    QPainterPath path;
    // PDF heights grow upwards, so the shares count from the bottom. For a piece at 100 that is 20
    // high, an underline from 0.04 to 0.11 fills 100.8 to 102.2.
    for (const QRectF& piece : pieces)
        path.addRect(piece.x(), piece.y() + from * piece.height(), piece.width(), (to - from) * piece.height());
    return painted(path, colour);
}

QByteArray shapeOf(Object comment)
{
    const std::string kind = kindOf(comment);
    const double width = borderWidthOf(comment);
    // A stroke is centred on its path, so the edge moves in by half the width to keep the line
    // inside the box.
    const QRectF edge = boxOf(comment).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPainterPath path;
    if (kind == "/Square")
        path.addRect(edge);
    else if (kind == "/Circle")
        path.addEllipse(edge);
    // A key that the comment doesn't have gives no points and adds nothing to the path.
    for (const char* key : {"/L", "/Vertices"})
        path.addPolygon(pointsOf(entry(comment, key)));
    for (const Object& stroke : items(entry(comment, "/InkList")))
        path.addPolygon(pointsOf(stroke));
    // The points end at the last corner, so this draws the side back to the first.
    if (kind == "/Polygon")
        path.closeSubpath();
    const bool isClosed = kind == "/Square" || kind == "/Circle" || kind == "/Polygon";
    // Open lines get no fill, even if they have an interior colour.
    return painted(path, isClosed ? colourOf(entry(comment, "/IC")) : QColor(), inkOf(comment), width);
}

QByteArray contentFor(Object comment)
{
    const std::string kind = kindOf(comment);
    QPainterPath box;
    box.addRect(boxOf(comment));
    if (kind == "/Highlight")
        return bands(comment, 0, 1, inkOf(comment, Qt::yellow));
    if (kind == "/Underline" || kind == "/Squiggly")
        return bands(comment, 0.04, 0.11, inkOf(comment));
    if (kind == "/StrikeOut")
        return bands(comment, 0.42, 0.49, inkOf(comment));
    if (kind == "/Text" || kind == "/FileAttachment")
        return painted(box, inkOf(comment, Qt::yellow), Qt::darkGray);
    if (kind == "/FreeText")
        return painted(box, inkOf(comment, {}), Qt::black, borderWidthOf(comment));
    // The frame is 4 wide and centred on the edge of the box, so its inner half covers exactly the
    // 2 that textInset keeps free of text.
    if (kind == "/Stamp")
        return painted(box, {}, inkOf(comment, Qt::red), 2 * textInset);
    return shapeOf(comment);
}

std::optional<Label> labelOf(Object comment)
{
    if (kindOf(comment) == "/Stamp") {
        // Drops the slash that starts a PDF name: "/Approved" becomes "APPROVED".
        const QString name = QString::fromStdString(nameOf(entry(comment, "/Name"))).mid(1);
        return Label{.text = name.isEmpty() ? u"DRAFT"_s : name.toUpper(),
                     .fontSize = boxOf(comment).height() / 2,
                     .isBold = true,
                     .colour = labelColour(inkOf(comment, Qt::red))};
    }
    if (kindOf(comment) != "/FreeText")
        return {};
    Label label = styleOf(entry(comment, "/DA"), entry(comment, "/Q"));
    label.text = textOf(entry(comment, "/Contents"));
    label.layout = Label::Layout::wrapped;
    // A size of 0 in a default appearance asks the viewer to choose one. Here the usual size of a
    // Label stands in.
    if (label.fontSize <= 0)
        label.fontSize = Label().fontSize;
    return label;
}

QRectF textBoxOf(Object comment)
{
    return boxOf(comment).adjusted(textInset, textInset, -textInset, -textInset);
}

Object blendingOf(Object comment)
{
    const QByteArray opacity = Syntax::numbers({numberOf(entry(comment, "/CA"), 1)});
    // Multiplying lets the text beneath a highlight show through.
    const QByteArray mode = kindOf(comment) == "/Highlight" ? "/Multiply" : "/Normal";
    return parsed("<< /Blending << /CA " + opacity + " /ca " + opacity + " /BM " + mode + " >> >>");
}

} // namespace

void drawCommentAppearances(QPDF& file, const Objects& comments)
{
    QList<BoxedLabel> labels;
    for (const Object& comment : comments) {
        if (const auto label = labelOf(comment))
            labels.append({*label, textBoxOf(comment).size()});
    }
    // The second loop relies on one drawing for each label, in the order of the labels.
    const Objects lettered = letter(file, labels);

    auto nextLettered = lettered.begin();
    for (const Object& comment : comments) {
        QByteArray content = contentFor(comment);
        Object resources = Object::newDictionary();
        // Must give the same answer as in the first loop, or the comments after this one would get
        // each other's lettering.
        if (labelOf(comment)) {
            const QRectF box = textBoxOf(comment);
            // Moves the origin to the corner of the text box and paints the lettering there. It is
            // appended to the shape, so it lies on top.
            content += Syntax::numbers({1, 0, 0, 1, box.x(), box.y()}) + " cm /Inner Do\n";
            resources = resourcesWithInner(*nextLettered++);
        }
        // Set after the lettering's resources have replaced the empty dictionary, or it would be
        // lost with that.
        resources.replaceKey("/ExtGState", blendingOf(comment));
        // A comment with nothing to draw is left without a new appearance.
        if (!content.isEmpty())
            setAppearance(comment, newDrawing(file, boxOf(comment), "/Blending gs\n" + content, resources));
    }
}

} // namespace parvalo::Pdf
