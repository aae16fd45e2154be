/*
 * Finds the subject, the faces or a given text in a picture and changes the pixels there.
 * Detection is left to the Vision functions; the code here turns their boxes into whole pixels
 * with a margin and paints on a copy. `blurFaces` and `redact` return the picture as it came when
 * nothing is found, whereas `cutOut` throws a Problem.
 */
#include "processors/image/Sight.h"

#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/vision/Faces.h"
#include "platform/vision/SubjectMask.h"
#include "platform/vision/TextRecognition.h"

#include <QPainter>

#include <map>

namespace parvalo::Sight {
namespace {

constexpr int smallestBlock = 4;
/// More blocks than this across a face would leave it recognisable, however small the step asks them to be.
constexpr double mostBlocksAcrossAFace = 8;
/// Shares of a face's width and height that are added on each side.
constexpr double faceSideMargin = 0.18;
constexpr double faceEndMargin = 0.25;
constexpr double redactionMargin = 3;

/// The whole pixels that a box touches once it is grown on every side, as far as they are in the picture.
QRect grown(const QRectF& box, double across, double down, const Image& image)
{
    // `toAlignedRect` rounds outwards, so a pixel that the box covers only in part is included.
    return box.adjusted(-across, -down, across, down).toAlignedRect() & image.rect();
}

/// Nobody types the curly quotes that print has.
QString withStraightQuotes(QString text)
{
    // Each quote is replaced by exactly one character, so positions in the result still fit the
    // words of the line.
    return text.replace(u'’', u'\'').replace(u'‘', u'\'').replace(u'“', u'"').replace(u'”', u'"');
}

QRectF boxOfMatch(const Vision::TextLine& line, qsizetype start, qsizetype length)
{
    QRectF box;
    for (const Vision::TextWord& word : line.words) {
        // Skips words that don't overlap the match. Both ranges exclude their end: for a match at
        // 4, a word of four letters at 0 ends just before it and is left out.
        if (word.start >= start + length || word.start + word.text.size() <= start)
            continue;
        // One word without a box makes the whole line count, so that `redact` covers too much
        // rather than too little.
        if (word.box.isEmpty())
            return line.box;
        box |= word.box;
    }
    return box.isEmpty() ? line.box : box;
}

int blockFor(const QRectF& face, int block)
{
    // A face of 200 by 160 pixels needs blocks of 25, so a step that asks for 10 still gets 25.
    const int strongEnough = int(std::ceil(std::max(face.width(), face.height()) / mostBlocksAcrossAFace));
    return std::max({block, smallestBlock, strongEnough});
}

} // namespace

Image cutOut(const Image& image)
{
    const Image source = image.rendered();
    const auto mask = Vision::subjectMask(source);
    if (!mask)
        throw Problem(u"No foreground subject found."_s);
    // The mask's red channel is the share that is kept: 255 leaves a pixel as it is, 0 makes it
    // transparent, and values between give soft edges.
    return source.withAlpha().combined(*mask, [](Pixel pixel, Pixel kept) { return pixel.faded(kept.red / 255.0f); });
}

QList<QRectF> faces(const Image& image)
{
    return Vision::faces(image);
}

Image blurFaces(const Image& image, int block)
{
    const QList<QRectF> boxes = faces(image);
    if (boxes.isEmpty())
        return image;

    // The whole picture is pixelated once for each block size, and faces that need the same size
    // share it.
    std::map<int, Image> pixelated; // By the size of its blocks.
    QImage result = image.toQImage();
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source); // No face may show through transparent blocks.
    for (const QRectF& box : boxes) {
        const int size = blockFor(box, block);
        auto cover = pixelated.find(size);
        if (cover == pixelated.end())
            cover = pixelated.emplace(size, image.pixelated(size)).first;
        // Used both to cut out the cover and to place it, so the blocks land exactly over the face
        // even when the margin is clipped at the picture's edge.
        const QRect area = grown(box, box.width() * faceSideMargin, box.height() * faceEndMargin, image);
        painter.drawImage(area.topLeft(), cover->second.cropped(area).toQImage());
    }
    painter.end();
    return Image(result);
}

QList<QRectF> find(const QString& text, const QList<Vision::TextLine>& lines)
{
    const QString wanted = withStraightQuotes(Unicode::nfc(text));
    // An empty text would match at every position without moving `start` on, and the loop below
    // would never end.
    if (wanted.isEmpty())
        return {};

    QList<QRectF> boxes;
    for (const Vision::TextLine& line : lines) {
        const QString lineText = withStraightQuotes(line.text);
        // The search goes on behind each match, so matches don't overlap: "aa" is found in "aaaa"
        // at 0 and 2.
        for (qsizetype start = 0; (start = lineText.indexOf(wanted, start, Qt::CaseInsensitive)) >= 0;
             start += wanted.size())
            boxes.append(boxOfMatch(line, start, wanted.size()));
    }
    return boxes;
}

QList<QRectF> find(const QString& text, const Image& image)
{
    QList<QRectF> boxes;
    for (const QList<Vision::TextLine>& reading : Vision::textReadings(image)) {
        QList<QRectF> found = find(text, reading);
        // Several readings can find the same place. A box is dropped when an earlier reading's
        // box, grown by the margin that `redact` uses, already contains it; boxes within one
        // reading aren't compared.
        found.removeIf([&](const QRectF& box) {
            return std::ranges::any_of(boxes, [&](const QRectF& known) {
                return QRectF(grown(known, redactionMargin, redactionMargin, image)).contains(box);
            });
        });
        boxes += found;
    }
    return boxes;
}

Image redact(const Image& image, const QString& text)
{
    const QList<QRectF> boxes = find(text, image);
    if (boxes.isEmpty())
        return image;

    QImage result = image.toQImage();
    QPainter painter(&result);
    for (const QRectF& box : boxes)
        painter.fillRect(grown(box, redactionMargin, redactionMargin, image), Qt::black);
    painter.end();
    return Image(result);
}

} // namespace parvalo::Sight
