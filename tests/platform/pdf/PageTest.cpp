/*
 * Checks pages in memory, mostly by rendering them and comparing where the ink lies with what the
 * geometry and the finder report. Small PDFs are built from content streams, opened, and then
 * turned, drawn on, flattened or searched. Matrices and colours are held against Qt's own classes,
 * bit for bit or value for value. Coordinates are of two kinds: shown ones run down from the top
 * left of the turned page, file ones are those of the PDF itself, and shownToFile() leads from the
 * first to the second.
 */
#include "platform/pdf/Finder.h"
#include "platform/pdf/Writing.h"
#include "support/PdfFixtures.h"
#include "support/Support.h"

#include <QColor>
#include <QImage>
#include <QTransform>

#include <cstring>
#include <future>
#include <tuple>

using namespace parvalo;

namespace {

// The document is a temporary, so the returned pages must keep alive whatever they need from it.
QList<Pdf::Page> pagesOf(const QByteArray& file)
{
    return Pdf::Document::fromData(file).value().pages();
}

// Gives the smallest rectangle around the pixels darker than 200, which leaves out the faintest
// edges of smoothed shapes. Dark pixels at (3, 4) and (10, 6) give QRect(3, 4, 8, 3). A blank
// image gives a null rectangle.
QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QTransform painters(const Pdf::Matrix& matrix)
{
    return {matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy()};
}

/// Bit for bit, so that a zero keeps its sign: a file spells -0 and 0 apart.
bool isSame(const Pdf::Matrix& ours, const QTransform& painters)
{
    const double own[] = {ours.m11(), ours.m12(), ours.m21(), ours.m22(), ours.dx(), ours.dy()};
    const double theirs[] = {painters.m11(), painters.m12(), painters.m21(),
                             painters.m22(), painters.dx(),  painters.dy()};
    return std::memcmp(own, theirs, sizeof own) == 0;
}

// Compares the bytes because the == of QRectF is approximate and would hide a difference in the
// last digits.
bool isSame(const QRectF& ours, const QRectF& painters)
{
    const double own[] = {ours.x(), ours.y(), ours.width(), ours.height()};
    const double theirs[] = {painters.x(), painters.y(), painters.width(), painters.height()};
    return std::memcmp(own, theirs, sizeof own) == 0;
}

// The crop box is 300 by 200 and starts away from the origin, so swapped sides and a forgotten
// offset both show.
QByteArray croppedAndTurned(int rotation)
{
    return "/CropBox [20 50 320 250] /Rotate " + QByteArray::number(rotation);
}

} // namespace

TEST(PdfPage, PixelsMatchesAndGeometryAgreeHoweverThePageIsTurned)
{
    // The stored rotations include a negative one and 45, which is no multiple of 90. Whether the
    // sides swap is asked of the geometry, so image and geometry must agree for these as well.
    for (const int stored : {0, 90, 180, -90, 45}) {
        for (const int turn : {0, 90, 180, 270}) {
            SCOPED_TRACE(testing::Message() << stored << " turned by " << turn);
            Pdf::Page page = pagesOf(testPdf({{pdfText("Wordy"), croppedAndTurned(stored)}})).first();
            page.turn(turn);
            const QImage image = page.render(1);
            EXPECT_EQ(image.size(), page.geometry().isQuarterTurned() ? QSize(200, 300) : QSize(300, 200));

            // If nothing matched, value(0) gives an empty box, and the check below fails instead
            // of reading past the end.
            const QRectF box = Pdf::Finder({u"wordy"_s}).matches(page).value(0).value(0);
            // At scale 1 a pixel is a point. The margin of 1.5 allows for smoothed edges.
            EXPECT_TRUE(box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(inkOf(image)));
            // However the page is turned, the word starts at x = 40 in the file, which is 20
            // points inside the crop box.
            EXPECT_NEAR(page.geometry().shownToFile().mapRect(box).left(), 40, 0.01);

            // Flattening works the rotation into the content: the page reports 0 but keeps its
            // shown size, and the ink may move by one pixel at most.
            const Pdf::Page flat = Pdf::flattened({page}).first();
            EXPECT_EQ(flat.geometry().rotation, 0);
            EXPECT_EQ(flat.size(), page.size());
            EXPECT_LE((inkOf(flat.render(1)).center() - inkOf(image).center()).manhattanLength(), 1);
        }
    }
}

TEST(PdfPage, GeometryAndColoursComeOutAsThePainterWorksThemOut)
{
    const QRectF box(12.5, 30.25, 101.125, 0.3);
    // The second crop box has a negative origin, fractions and almost no height, so that a
    // different order of arithmetic would show in the last bits.
    for (const QRectF& crop : {QRectF(0, 0, 612, 792), QRectF(-17.3, 41.7, 333.3, 0.1)}) {
        for (const int rotation : {0, 90, 180, 270}) {
            SCOPED_TRACE(testing::Message() << rotation);
            const Pdf::Geometry geometry{crop, rotation};
            const Pdf::Matrix drawing = geometry.drawingToFile(box);
            // QTransform applies the left factor first: flip the y axis and move to the bottom
            // left of the box, then go from shown to file space. Here (0, 0) goes to (12.5, 30.55)
            // before the second step.
            const QTransform painted =
                QTransform(1, 0, 0, -1, box.left(), box.bottom()) * painters(geometry.shownToFile());
            EXPECT_TRUE(isSame(drawing, painted));
            EXPECT_TRUE(isSame(drawing.inverted(), painted.inverted()));
            EXPECT_TRUE(isSame(drawing.mapRect(box), painted.mapRect(box)));
            const Pdf::Matrix there = geometry.shownToFile() * Pdf::Geometry{crop, 90}.fileToShown();
            EXPECT_TRUE(
                isSame(there, painters(geometry.shownToFile()) * painters(Pdf::Geometry{crop, 90}.fileToShown())));
        }
    }
    // QColor keeps 16 bits for a channel, so 0.35 comes back as 22937/65535. Pdf::Colour must
    // round in the same way to be equal.
    for (const float channel : {0.f, 0.35f, 0.5f, 0.999f, 1.f}) {
        const Pdf::Colour ours = Pdf::Colour::rgb(channel, 1 - channel, channel / 3, channel);
        const QColor painters = QColor::fromRgbF(channel, 1 - channel, channel / 3, channel);
        EXPECT_EQ(std::tuple(ours.red, ours.green, ours.blue, ours.alpha),
                  std::tuple(painters.redF(), painters.greenF(), painters.blueF(), painters.alphaF()));
    }
}

TEST(PdfPage, AddedPicturesAndLabelsStandUprightWhereTheyWerePut)
{
    QImage topLeftQuarter(40, 20, QImage::Format_ARGB32);
    topLeftQuarter.fill(Qt::transparent);
    // Fills columns 0 to 19 of rows 0 to 9: pixel 199 lands on (19, 9). Ink in one corner alone
    // gives away a picture that is turned or mirrored.
    for (int pixel = 0; pixel < 200; ++pixel)
        topLeftQuarter.setPixelColor(pixel % 20, pixel / 20, Qt::black);

    for (const int rotation : {0, 90, 180, 270}) {
        // The page's content doubles the scale and never restores it. Anything added later must be
        // shielded from that, or it would come out twice as large and out of place.
        const Pdf::Page empty = pagesOf(testPdf({{"2 0 0 2 0 0 cm", croppedAndTurned(rotation)}})).first();
        Pdf::Page signed_ = empty;
        signed_.add(Pdf::Picture::fromImage(topLeftQuarter), {100, 60, 40, 20});
        for (const Pdf::Page& page : {signed_, Pdf::flattened({signed_}).first()}) {
            // The black quarter should cover x 100 to 119 and y 60 to 69. The outer rectangle
            // allows one pixel more on each side, the inner one a pixel less.
            EXPECT_TRUE(QRect(99, 59, 22, 12).contains(inkOf(page.render(1)))) << rotation;
            EXPECT_TRUE(inkOf(page.render(1)).contains(QRect(101, 61, 18, 8))) << rotation;
        }

        Pdf::Page labelled = empty;
        labelled.add(Pdf::Label{.text = u"Черновик 草稿 too long for its box"_s, .fontSize = 30}, {50, 100, 120, 40});
        const QRect ink = inkOf(labelled.render(1));
        // The text is too wide at size 30, so it must shrink until it nearly fills the 120 points
        // of width, and sit around y = 120, the middle of the box.
        EXPECT_TRUE(QRect(50, 110, 120, 20).contains(ink) && ink.width() > 105) << rotation;
        EXPECT_EQ(Pdf::Finder({u"ЧЕРНОВИК 草稿"_s}).matches(labelled).size(), 1);
        // A label can be found by the finder but isn't part of the page's own text.
        EXPECT_EQ(labelled.text(), u""_s);
        // Both additions went to copies, so the page they were copied from must still be blank.
        EXPECT_TRUE(inkOf(empty.render(1)).isNull());
    }
}

TEST(PdfFinder, FindsTermsHoweverThePageSpellsThem)
{
    // boxesPerMatch has one number for each expected match: how many boxes it is made of. A match
    // that runs over two lines has 2, and an empty list means that nothing may be found.
    struct Case {
        QByteArray content;
        QString term;
        QList<qsizetype> boxesPerMatch;
    };
    const auto twoLines = [](const char* upper, const char* lower) { return pdfText(upper) + pdfText(lower, 40, 176); };
    // A hyphen at the end of a line may be dropped, as in "confidential", or belong to the term,
    // as in "Smith-Jones". An address cut by a line end joins without a space. In the case with
    // four names, "John" and "Smith" share a line though "Mary" is drawn between them, so position
    // counts and not drawing order. Curly and straight apostrophes match, as do the two ways to
    // write é, but é doesn't match a plain e. Spaces can't be skipped, a dot is no wildcard, and a
    // blank term finds nothing.
    const Case cases[] = {
        {pdfText("INVOICE Invoice invoices"), u"invoice"_s, {1, 1, 1}},
        {pdfText("con\1dential"), u"Confidential"_s, {1}},
        {twoLines("Dear John", "Smith, hello"), u"john smith"_s, {2}},
        {twoLines("very con\1-", "dential"), u"confidential"_s, {2}},
        {twoLines("Mary Smith-", "Jones"), u"Smith-Jones"_s, {2}},
        {twoLines("ann@exam", "ple.com"), u"ann@example.com"_s, {2}},
        {twoLines("John", "Mary") + pdfText("Smith", 300, 200) + pdfText("Jones", 300, 176), u"John Smith"_s, {1}},
        {pdfText("O\x92"
                 "Brien caf\xE9"),
         u"o'brien CAFE\u0301"_s,
         {1}},
        {pdfText("\5\4 12 \3\2"), u"אב 12 גד"_s, {1}},
        {pdfText("\6\7"), u"سلا"_s, {1}},
        {pdfText("caf\xE9"), u"cafe"_s, {}},
        {pdfText("the rapid"), u"therapid"_s, {}},
        {pdfText("abc"), u"a.c"_s, {}},
        {pdfText("a b"), u" "_s, {}},
    };
    for (const auto& [content, term, expected] : cases) {
        QList<qsizetype> found;
        for (const Pdf::Match& match : Pdf::Finder({term}).matches(pagesOf(testPdf({{content}})).first()))
            found.append(match.size());
        EXPECT_EQ(found, expected) << term;
    }
}

TEST(PdfFinder, FindsAPhraseOnBothPagesThatItRunsOver)
{
    const auto pages = pagesOf(pdfSaying({"Dear John", "Smith, hello", "Smith"}));
    // The phrase starts on the first page and ends on the second, and both report it. The pages
    // are asked from last to first, so a match can't depend on an earlier page having been
    // searched before.
    Pdf::Finder finder({u"John Smith"_s});
    EXPECT_EQ(finder.matches(pages[2]).size(), 0);
    EXPECT_EQ(finder.matches(pages[1]).size(), 1);
    EXPECT_EQ(finder.matches(pages[0]).size(), 1);
}

TEST(PdfPage, ThumbnailsCanBeMadeOnSeveralThreads)
{
    const Scratch scratch;
    const auto document = Pdf::Document::open(scratch.write(u"a.pdf"_s, pdfSaying({"One", "Two"}))).value();
    std::vector<std::future<QImage>> thumbnails;
    // The tasks alternate between the two pages, so the same page is drawn by several of them,
    // perhaps at once. The results must equal a plain rendering at half size.
    for (int task = 0; task < 12; ++task)
        thumbnails.push_back(std::async([&, task] { return document.page(task % 2)->thumbnail({200, 280}); }));
    for (int task = 0; task < 12; ++task)
        EXPECT_EQ(thumbnails[task].get(), document.page(task % 2)->render(0.5));
}
