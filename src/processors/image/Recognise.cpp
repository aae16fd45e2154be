/*
 * Turns a picture into lines of text: the colours of a coarse grid, the contents of its barcodes
 * or the text it shows. `textOfImage` prepares the file, has `recognise` pick one of the three by
 * the operation, and gives the result to `postprocess`. `recognise` lets an empty text through and
 * only `textOfImage` makes it a Problem, while a missing barcode already is one in `payloads`.
 */
#include "processors/image/Recognise.h"

#include "model/OpCases.h"
#include "platform/base/Problem.h"
#include "platform/vision/Barcodes.h"
#include "platform/vision/TextRecognition.h"
#include "processors/image/Prepare.h"
#include "processors/text/TextInput.h"

#include <span>

namespace parvalo::Engine {
namespace {

constexpr int paletteSide = 4;

/// What is transparent doesn't count; an area with nothing else is black.
QColor averageColour(const QImage& bitmap, const QRect& area)
{
    qint64 red = 0, green = 0, blue = 0, weight = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(bitmap.constScanLine(y));
        for (const Pixel pixel : std::span(row + area.left(), area.width())) {
            red += pixel.red * pixel.alpha;
            green += pixel.green * pixel.alpha;
            blue += pixel.blue * pixel.alpha;
            weight += pixel.alpha;
        }
    }
    // Adding half the weight rounds to the nearest: opaque reds of 10 and 11 sum to 5355 over a
    // weight of 510, and 5610 / 510 gives 11.
    const auto mean = [&](qint64 sum) { return weight == 0 ? 0 : int((sum + weight / 2) / weight); };
    return {mean(red), mean(green), mean(blue)};
}

QStringList palette(const Image& image)
{
    const QImage bitmap = image.toQImage();
    // Corners come from the index, not from a fixed cell size, so the cells leave no gaps: a width
    // of 10 has them at 0, 2, 5, 7 and 10.
    const auto corner = [&](int column, int row) {
        return QPoint(column * image.width() / paletteSide, row * image.height() / paletteSide);
    };
    QStringList colours;
    for (int row = 0; row < paletteSide; ++row) {
        for (int column = 0; column < paletteSide; ++column) {
            const QPoint start = corner(column, row);
            const QPoint extent = corner(column + 1, row + 1) - start;
            // In a picture less than 4 pixels wide or high some corners coincide; such a cell
            // still gets one pixel.
            const QRect cell(start, QSize(extent.x(), extent.y()).expandedTo({1, 1}));
            colours.append(averageColour(bitmap, cell).name().toUpper());
        }
    }
    // The first of equal colours stays, so the order is that of the grid, row by row.
    colours.removeDuplicates();
    return colours;
}

QStringList payloads(const Image& image)
{
    const QStringList texts = Vision::barcodes(image);
    if (texts.isEmpty())
        throw Problem(u"No readable barcode found."_s);
    return texts;
}

QStringList lines(const Image& image)
{
    QStringList texts;
    for (const Vision::TextLine& line : Vision::recogniseText(image))
        texts.append(line.text);
    return texts;
}

} // namespace

QString recognise(const Image& image, Op op)
{
    switch (op) {
    case Op::palette: return palette(image).join(u'\n');
    case Op::barcode: return payloads(image).join(u'\n');
    default: return lines(image).join(u'\n');
    }
}

QString textOfImage(const QString& file, const Recipe& recipe)
{
    const QString text = recognise(prepare(file, recipe), recipe.output().value_or(Op::read));
    if (text.isEmpty())
        throw Problem(u"No text recognised in this image."_s);
    return postprocess(text, recipe);
}

} // namespace parvalo::Engine
