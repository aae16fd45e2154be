/*
 * Draws pages as pictures and turns these into PDFs, encoded images or recognised text. flatten(),
 * redact() and searchable() each give writePictures() a callback that makes the picture of one
 * page; it is compressed and handed to the writer before the next is asked for. All three then
 * reopen the new file to check its page count. eachPagePicture() and recognisedTexts() share the
 * drawing, but leave the results to their callers.
 */
#include "processors/pdf/PagePictures.h"

#include "model/OpCases.h"
#include "platform/base/OpenFile.h"
#include "platform/pdf/Document.h"
#include "platform/pdf/Failure.h"
#include "platform/pdf/Finder.h"
#include "platform/pdf/PictureWriter.h"
#include "platform/vision/TextRecognition.h"
#include "processors/image/Filters.h"
#include "processors/image/Graphic.h"
#include "processors/image/Recognise.h"
#include "processors/pdf/Raster.h"

#include <QPainter>

namespace parvalo::Engine {
namespace {

constexpr double compactEdge = 1200;
constexpr double searchableEdge = 2400;
constexpr int colourQuality = 60;
constexpr int greyQuality = 70;
constexpr int searchableQuality = 70;

const QString compactUnverified = u"Compressed PDF verification failed."_s;

struct PagePicture {
    Image image;
    int quality;
    QList<Pdf::HiddenWord> words;
};

Pdf::Picture compressed(const PagePicture& page)
{
    // Borrows the image encoder by way of a recipe with a single JPEG step, which carries the
    // page's quality.
    const Recipe jpeg = Recipe::withSteps(u"Page"_s, Job::image, {Step(Op::jpeg, page.quality)});
    const auto picture = Pdf::Picture::fromJpeg(graphic(page.image, jpeg));
    if (!picture)
        throw Problem(u"Cannot compress page."_s);
    return *picture;
}

void writePictures(const QList<Pdf::Page>& pages, const QString& path,
                   const std::function<PagePicture(qsizetype index)>& pictureOf)
{
    OpenFile file = Pdf::failingAs(u"Cannot write PDF."_s, [&] { return OpenFile::create(path); });
    // The writer passes its bytes straight on to the file, so the file is declared first and
    // outlives it, and is closed only after finish().
    Pdf::PictureWriter writer([&](QByteArrayView bytes) { file.write(bytes); });
    for (qsizetype index = 0; index < pages.size(); ++index) {
        checkCancellation();
        const PagePicture picture = pictureOf(index);
        // The picture is measured in pixels, but the new page keeps the size of the old one,
        // whatever edge it was drawn at.
        writer.addPage(compressed(picture), pages[index].size(), picture.words);
    }
    writer.finish();
    file.close();
}

// Reopens the finished file from disk. One that won't open, or has more or fewer pages than went
// in, ends in the caller's message.
void verify(const QString& path, qsizetype pageCount, const QString& message)
{
    const auto document = Pdf::Document::open(path);
    if (!document || document->pageCount() != pageCount)
        throw Problem(message);
}

/// The margin grows with large type, whose slanted and accented letters reach further out of their boxes.
QRectF withMargin(const QRectF& box)
{
    constexpr double leastMargin = 1.5;
    constexpr double shareOfLineHeight = 0.1;
    // The shorter side stands for the line height, also where text runs up the page. A box of 100
    // × 12 would get 1.2 and so takes the least margin, 1.5; one of 300 × 40 gets 4.
    const double margin = std::max(leastMargin, shareOfLineHeight * std::min(box.width(), box.height()));
    return box.adjusted(-margin, -margin, margin, margin);
}

/// Covers whole pixels, so that nothing shows through a soft edge.
QImage covered(const Pdf::Page& page, const QList<Pdf::Match>& matches)
{
    QImage image = raster(page, compactEdge);
    // This must be the scale that raster() works out, or the boxes would miss their text. On a
    // page of 595 × 842 it is 1200 / 842, about 1.425, so a box that starts at 100 starts at pixel
    // 142.5.
    const double scale = compactEdge / std::max(page.size().width(), page.size().height());
    QPainter painter(&image);
    for (const Pdf::Match& match : matches) {
        for (const QRectF& box : match) {
            const QRectF pixels = QTransform::fromScale(scale, scale).mapRect(withMargin(box));
            // toAlignedRect() rounds outwards: a box from 10.3 to 20.6 blackens pixels 10 to 20.
            painter.fillRect(pixels.intersected(image.rect()).toAlignedRect(), Qt::black);
        }
    }
    painter.end();
    return image;
}

/// A line that runs aslant, as on a page laid turned on the scanner, is taller than this many times its tallest word.
constexpr double aslantLine = 1.5;

/// Each word at its own place along its line, and as high as that line, unless the line runs aslant: then the line's
/// height is that of its slope, and each word keeps its own.
QList<Pdf::HiddenWord> recognisedWords(const Image& image, QSizeF pageSize)
{
    // From pixels back to the page's units: with 842 units drawn as 2400 pixels, each pixel is
    // about 0.35 units.
    const auto toPage = QTransform::fromScale(pageSize.width() / image.width(), pageSize.height() / image.height());
    QList<Pdf::HiddenWord> words;
    for (const Vision::TextLine& line : Vision::recogniseText(image)) {
        // A single word without a box is enough to enter the whole line as one piece, at the
        // line's own box.
        if (std::ranges::any_of(line.words, [](const Vision::TextWord& word) { return word.box.isEmpty(); })) {
            words.append({line.text, toPage.mapRect(line.box)});
            continue;
        }
        const double tallest = std::ranges::max(line.words, {}, [](const Vision::TextWord& word) {
                                   return word.box.height();
                               }).box.height();
        const bool aslant = line.box.height() > aslantLine * tallest;
        for (const Vision::TextWord& word : line.words) {
            const QRectF box =
                aslant ? word.box : QRectF(word.box.left(), line.box.top(), word.box.width(), line.box.height());
            words.append({word.text, toPage.mapRect(box)});
        }
    }
    return words;
}

} // namespace

void flatten(const QList<Pdf::Page>& pages, const QString& path, bool grey)
{
    writePictures(pages, path, [&](qsizetype index) {
        const Image image(raster(pages[index], compactEdge));
        return grey ? PagePicture{Filters::saturation(image, 0), greyQuality} : PagePicture{image, colourQuality};
    });
    verify(path, pages.size(), compactUnverified);
}

void redact(const QList<Pdf::Page>& pages, const QStringList& terms, const QString& path)
{
    Pdf::Finder finder(terms);
    // Every page is searched before the file is created, so that a search without a match leaves
    // no file. The entry at an index belongs to the page at that index, which the callback below
    // relies on.
    QList<QList<Pdf::Match>> matches;
    for (const Pdf::Page& page : pages)
        matches.append(finder.matches(page));
    if (std::ranges::all_of(matches, &QList<Pdf::Match>::isEmpty))
        throw Problem(u"None of the text to redact was found. Scanned pages need Searchable PDF first."_s);

    writePictures(pages, path, [&](qsizetype index) {
        return PagePicture{Image(covered(pages[index], matches.at(index))), colourQuality};
    });
    verify(path, pages.size(), compactUnverified);
}

void searchable(const QList<Pdf::Page>& pages, const QString& path)
{
    // Set by the callback and read once all pages are written. One page with words is enough, so a
    // document may have empty pages among the others.
    bool foundText = false;
    writePictures(pages, path, [&](qsizetype index) {
        const Image image(raster(pages[index], searchableEdge));
        const QList<Pdf::HiddenWord> words = recognisedWords(image, pages[index].size());
        foundText = foundText || !words.isEmpty();
        return PagePicture{image, searchableQuality, words};
    });
    if (!foundText)
        throw Problem(u"No text recognised on these pages."_s);
    verify(path, pages.size(), u"Searchable PDF verification failed."_s);
}

void eachPagePicture(const QList<Pdf::Page>& pages, double edge, const Step& format,
                     const std::function<void(qsizetype index, const QByteArray& picture)>& use)
{
    const Recipe encoding = Recipe::withSteps(u"Page"_s, Job::image, {format});
    for (qsizetype index = 0; index < pages.size(); ++index) {
        checkCancellation();
        use(index, graphic(Image(raster(pages[index], edge)), encoding));
    }
}

QStringList recognisedTexts(const QList<Pdf::Page>& pages, double edge)
{
    QStringList texts;
    for (const Pdf::Page& page : pages) {
        checkCancellation();
        // Adds one entry for each page, so a text's index is that of its page.
        texts.append(recognise(Image(raster(page, edge)), Op::read));
    }
    return texts;
}

} // namespace parvalo::Engine
