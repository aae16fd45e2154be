/*
 * Turns the marks put on a page into PDF annotations that carry their own drawing. A first pass
 * gathers the labels so that they are lettered together, and a second pass takes those drawings
 * back in the same order and draws the pictures itself. A drawing is made at its mark's own size
 * and placed by its /Matrix, so both kinds share the code that positions them.
 */
#include "platform/pdf/MarkAnnotations.h"

#include "platform/pdf/Lettering.h"
#include "platform/pdf/Syntax.h"

namespace parvalo::Pdf {
namespace {

using Syntax::numbers;

Object newPicture(QPDF& file, const Picture& picture)
{
    // The bytes go in as they are, so the entries of the picture have to describe how they are
    // encoded. A mask becomes a picture stream of its own through the same function.
    Object stream = Object::newStream(&file, picture.data.toStdString());
    for (const auto& [key, value] : entries(parsed("<< " + picture.entries() + " >>")))
        stream.getDict().replaceKey(key, value);
    if (const auto mask = picture.mask())
        stream.getDict().replaceKey("/SMask", newPicture(file, *mask));
    return stream;
}

Object drawingOf(QPDF& file, const Picture& picture, QSizeF size)
{
    // PDF paints an image into the unit square, so the matrix stretches that to the size: 200 by
    // 100 gives "200 0 0 100 0 0 cm".
    const QByteArray content = numbers({size.width(), 0, 0, size.height(), 0, 0}) + " cm /Inner Do\n";
    return newDrawing(file, QRectF({}, size), content, resourcesWithInner(newPicture(file, picture)));
}

/// With what an editor needs to set the text again.
Object freeText(const Label& label)
{
    const Colour& colour = label.colour;
    const QByteArray style =
        "/Helv " + numbers({label.fontSize}) + " Tf " + numbers({colour.red, colour.green, colour.blue}) + " rg";
    // The PDF codes are 0 for left, 1 for centred and 2 for right. Any other alignment falls back
    // to 0.
    const int quadding = label.alignment == Qt::AlignHCenter ? 1 : label.alignment == Qt::AlignRight ? 2 : 0;
    Object annotation = parsed("<< /Subtype /FreeText /BS << /W 0 >> /DA (" + style + ") >>");
    annotation.replaceKey("/Q", Object::newInteger(quadding));
    // Set as an object and not through the parsed syntax above, where a parenthesis in the label
    // could end the string early.
    annotation.replaceKey("/Contents", newText(label.text));
    return annotation;
}

} // namespace

Objects markAnnotations(QPDF& file, const QList<Mark>& marks)
{
    QList<BoxedLabel> labels;
    for (const Mark& mark : marks) {
        if (const auto* label = std::get_if<Label>(&mark.content))
            labels.append({*label, mark.size});
    }
    const Objects lettered = letter(file, labels);

    Objects annotations;
    auto nextLettered = lettered.begin();
    for (const Mark& mark : marks) {
        const auto* label = std::get_if<Label>(&mark.content);
        // The iterator moves on only for a label. With label, picture, label, the marks take
        // drawing 0, none and drawing 1.
        Object drawing = label ? *nextLettered++ : drawingOf(file, std::get<Picture>(mark.content), mark.size);
        drawing.getDict().replaceKey("/Matrix", parsed('[' + Syntax::matrix(mark.toFile) + ']'));

        Object annotation = label ? freeText(*label) : parsed("<< /Subtype /Stamp >>");
        annotation.replaceKey("/Type", Object::newName("/Annot"));
        annotation.replaceKey("/F", Object::newInteger(an_print));
        // A viewer fits the box of the drawing, once mapped by /Matrix, into /Rect. Both have to
        // come from the same map, or the drawing would be shifted or stretched.
        annotation.replaceKey("/Rect", newRect(mark.toFile.mapRect(QRectF({}, mark.size))));
        setAppearance(annotation, drawing);
        annotations.push_back(file.makeIndirectObject(annotation));
    }
    return annotations;
}

} // namespace parvalo::Pdf
