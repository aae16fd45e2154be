/*
 * Writes, merges and flattens PDFs, then reopens the results or searches their expanded bytes. The
 * sources are built so that the pages share objects, and the word SECRET or Secret marks what must
 * stay behind when the other page is extracted. Later tests take away or change a source, or make
 * the save itself fail, and check the message and often that no partial file is left. The last one
 * feeds in structures that loop or chain for very long.
 */
#include "platform/pdf/Writing.h"

#include "platform/pdf/Form.h"
#include "support/PdfFixtures.h"
#include "support/Support.h"

#include <QDir>
#include <QImage>
#include <QScopeGuard>

#include <csignal>

#include <sys/resource.h>

using namespace parvalo;

namespace {

/// Two pages that are tied together in every way that a file can: shared resources, links both ways, fields under one
/// parent, a reply to a comment, and an outline.
QByteArray entangledPdf()
{
    // Both forms point to resources 11, which list both forms. Copying whatever can be reached
    // from the first page would therefore bring the second page's drawing along.
    const QByteArray drawing = "/Subtype /Form /BBox [0 0 400 300] /Resources 11 0 R";
    const QByteArray widget = "/Subtype /Widget /Rect [0 0 90 20] /Parent 20 0 R ";
    // Objects 100 and 102 are the two pages. The first page draws its form under a name with an
    // escaped space, so names must be decoded before they are compared with those in the
    // resources.
    return testPdf({{"/Open#20one Do", "/Resources 11 0 R /Annots [14 0 R 21 0 R 17 0 R]"},
                    {"/Closed Do" + pdfText("SECRET text"), "/Resources 11 0 R /Annots [15 0 R 22 0 R 16 0 R]"}},
                   "/AcroForm << /Fields [20 0 R] /DR 11 0 R >> /Outlines << /First << /Title (SECRET title) >> >> "
                   "/Names << /Dests << /Kids [<< /Names [(second) << /D [102 0 R /Fit] >>] >>] >> >>",
                   {{11, "<< /Font << /F 3 0 R >> /XObject << /Open#20one 12 0 R /Closed 13 0 R >> >>"},
                    {12, pdfStream(drawing, pdfText("Public"))},
                    {13, pdfStream(drawing, pdfText("SECRET drawing", 40, 100))},
                    {14, "<< /Subtype /Link /Rect [0 0 9 9] /A << /S /GoTo /D (second) >> >>"},
                    {15, "<< /Subtype /Link /Rect [0 0 9 9] /Dest [100 0 R /Fit] >>"},
                    {16, "<< /Subtype /Text /Rect [0 0 9 9] /Contents (SECRET comment) /P 102 0 R >>"},
                    {17, "<< /Subtype /Text /Rect [0 0 9 9] /Contents (Reply) /IRT 16 0 R >>"},
                    {20, "<< /T (person) /FT /Tx /Kids [21 0 R 22 0 R] >>"},
                    {21, "<< " + widget + "/T (name) /V (Ann) >>"},
                    {22, "<< " + widget + "/T (pin) /V (SECRET answer) >>"}});
}

} // namespace

TEST(PdfWriting, AnExtractedPageCarriesNothingOfTheOthers)
{
    const Scratch scratch;
    const QString path = scratch.file(u"first.pdf"_s);
    Pdf::write({*Pdf::Document::fromData(entangledPdf())->page(0)}, path);

    expectSoundPdf(path);
    // Text in a compressed stream would escape a search of the raw bytes, and the check for SECRET
    // would then prove nothing.
    const QByteArray expanded = expandedPdf(path);
    EXPECT_TRUE(expanded.contains("(Public)") && expanded.contains("(Ann)") && expanded.contains("(Reply)"));
    EXPECT_FALSE(expanded.contains("SECRET"));
    // The one link on this page leads to the page that was left out, so it has to go too.
    EXPECT_FALSE(expanded.contains("/Link"));
}

TEST(PdfWriting, MergedDocumentsKeepTheirLinksAndTheirOwnAnswers)
{
    const Scratch scratch;
    const QString path = scratch.file(u"both.pdf"_s);
    // The same file is opened twice on purpose, so that the field names and object numbers of the
    // two halves collide.
    Pdf::write(Pdf::Document::fromData(entangledPdf())->pages() + Pdf::Document::fromData(entangledPdf())->pages(),
               path);

    expectSoundPdf(path);
    QStringList names;
    for (const Pdf::Page& page : Pdf::Document::open(path)->pages())
        names.append(Pdf::widgetsOf(page).value(0).name);
    // In a PDF, fields with the same full name share one value. The second parent is renamed so
    // that the two sets of answers stay apart.
    EXPECT_EQ(names.join(u' '), u"person.name person.pin person+1.name person+1.pin"_s);
    const QString expanded = QString::fromLatin1(expandedPdf(path)).simplified();
    // Each copy has two destinations, one in each direction: 2 × 2 = 4. Whitespace was simplified
    // first so that line breaks can't split the pattern.
    EXPECT_EQ(expanded.count(u" 0 R /Fit ]"), 4);
}

TEST(PdfWriting, HiddenLayersStayHidden)
{
    const auto document = Pdf::Document::fromData(
        testPdf({{"/OC /L BDC 0 0 400 300 re f EMC", "/Resources << /Properties << /L 11 0 R >> >>"}, {}},
                "/OCProperties << /OCGs [11 0 R] /D << /OFF [11 0 R] >> >>", {{11, "<< /Type /OCG /Name (L) >>"}}));
    // The hidden layer's black rectangle would cover this point. White shows that flattening left
    // the layer out rather than losing the note that it is off.
    EXPECT_EQ(Pdf::flattened({*document->page(0)}).first().render(1).pixelColor(50, 50), Qt::white);
}

TEST(PdfWriting, AnExtractedPageNamesOnlyItsOwnLayers)
{
    // Both pages list both layers, so just the names used in the content tell which layer belongs
    // to which page.
    const QByteArray resources = "/Resources << /Properties << /A 11 0 R /B 12 0 R >> >>";
    const auto document = Pdf::Document::fromData(
        testPdf({{"/OC /A BDC EMC", resources}, {"/OC /B BDC EMC", resources}},
                "/OCProperties << /OCGs [11 0 R 12 0 R] /D << /OFF [12 0 R] /Order [11 0 R [(Secret group) 12 0 R]] "
                "/RBGroups [[11 0 R 12 0 R]] /AS [<< /Event /Print /Category [/Print] /OCGs [11 0 R 12 0 R] >>] >> >>",
                {{11, "<< /Type /OCG /Name (Own layer) >>"}, {12, "<< /Type /OCG /Name (Secret layer) >>"}}));
    const Scratch scratch;
    const QString path = scratch.file(u"page.pdf"_s);
    Pdf::write({*document->page(0)}, path);

    expectSoundPdf(path);
    const QByteArray written = expandedPdf(path);
    // The page's own layer keeps its print rule, while the other layer must vanish from the order,
    // its group label included.
    EXPECT_TRUE(written.contains("Own layer") && written.contains("/Event /Print"));
    EXPECT_FALSE(written.contains("Secret"));
}

TEST(PdfWriting, FlatteningDrawsCommentsThatHaveNoAppearance)
{
    const QByteArray annotations =
        "/Annots [<< /Subtype /Highlight /C [1 1 0] /Rect [0 280 40 300] /QuadPoints [0 300 40 300 0 280 40 280] >>"
        "<< /Subtype /Square /IC [1 0 0] /Rect [100 280 140 300] >>"
        "<< /Subtype /Square /IC [1 0 0] /Rect [200 280 240 300] /F 2 >>"
        "<< /Subtype /Ink /C [0 0 1] /BS << /W 6 >> /Rect [300 280 340 300] /InkList [[300 290 340 290]] >>"
        "<< /Subtype /FreeText /Rect [40 100 300 140] /DA (/Helv 12 Tf 0 g) /Contents (Please check) >>]";
    const Pdf::Page page =
        Pdf::flattened(Pdf::Document::fromData(testPdf({{"0 280 10 20 re f", annotations}}))->pages()).first();

    const QImage image = page.render(1);
    // All samples are taken ten pixels from the top. At 5 the highlight lies over black, which
    // must stay black, so it has to darken rather than cover; at 20 it lies over blank paper. The
    // square at 220 carries flag 2, which hides it, and 320 is on the blue ink line.
    const std::pair<int, QColor> colours[] = {
        {5, Qt::black}, {20, Qt::yellow}, {120, Qt::red}, {220, Qt::white}, {320, Qt::blue}};
    for (const auto& [x, colour] : colours)
        EXPECT_EQ(image.pixelColor(x, 10).name(), colour.name()) << x;
    EXPECT_EQ(page.text(), u"Please check"_s);
}

TEST(PdfWriting, CombinesLargeFilesWithoutHoldingThemOpen)
{
    const Scratch scratch;
    QByteArrayList texts;
    for (int number = 1; number <= 40; ++number)
        texts.append("Page " + QByteArray::number(number) + ' ' + QByteArray(3000, 'x'));
    const QString first = scratch.write(u"first.pdf"_s, pdfSaying(texts));
    const QString second = scratch.write(u"second.pdf"_s, pdfSaying(texts.mid(20)));
    // Counting opens a descriptor of its own, but it does so both times and cancels out.
    const auto openFiles = [] { return QDir(u"/proc/self/fd"_s).count(); };
    const auto before = openFiles();

    const auto pages = Pdf::Document::open(first)->pages() + Pdf::Document::open(second)->pages();
    // The pages stay usable though their documents are gone, and they must not hold the files open
    // meanwhile, or joining many files could run out of descriptors.
    EXPECT_EQ(openFiles(), before);
    const QString both = scratch.file(u"both.pdf"_s);
    Pdf::write(pages, both);

    expectSoundPdf(both);
    const QStringList written = pdfPageTexts(both);
    ASSERT_EQ(written.size(), 60);
    // The x after the number tells page 1 from page 10. The second file starts at text 21, so it
    // follows as pages 41 to 60 of the result.
    EXPECT_TRUE(written.at(0).startsWith(u"Page 1 x"_s) && written.at(39).startsWith(u"Page 40 x"_s));
    EXPECT_TRUE(written.at(40).startsWith(u"Page 21 x"_s) && written.at(59).startsWith(u"Page 40 x"_s));
}

TEST(PdfWriting, FailsWhenASourceChangesAndLeavesNoFile)
{
    const Scratch scratch;
    const QString source = scratch.write(u"a.pdf"_s, pdfSaying({"One"}));
    const auto pages = Pdf::Document::open(source)->pages();
    // The pages were read from the old contents, so what they remember no longer fits the file.
    // Saving gives a general message, reading names the source.
    Files::replace(source, pdfSaying({"Another"}));

    EXPECT_EQ(problemOf([&] { Pdf::write(pages, scratch.file(u"b.pdf"_s)); }), u"Could not save PDF."_s);
    EXPECT_EQ(problemOf([&] { pages.first().text(); }), u"“a.pdf” changed while it was being read."_s);
    // Neither b.pdf nor a temporary file may remain.
    EXPECT_EQ(contentsOf(scratch.path()), QStringList{u"a.pdf"_s});
}

TEST(PdfWriting, FailsWithoutHangingWhenASourceVanishes)
{
    const Scratch scratch;
    const QString source = scratch.write(u"a.pdf"_s, pdfSaying(QByteArrayList(40, QByteArray(2000, 'x'))));
    const auto pages = Pdf::Document::open(source)->pages();
    // Here the source can't be opened at all when its contents are needed; the write must end with
    // an error instead of waiting for them.
    Files::remove(source);

    EXPECT_EQ(problemOf([&] { Pdf::write(pages, scratch.file(u"b.pdf"_s)); }), u"Could not save PDF."_s);
}

TEST(PdfWriting, AFailureToSaveGivesTheSystemsReasonAndLeavesNoFile)
{
    const Scratch scratch;
    // The source is held in memory, so the lowered limit affects nothing but the saving, and the
    // folder should end up empty.
    const auto pages = Pdf::Document::fromData(pdfSaying(QByteArrayList(40, QByteArray(2000, 'x'))))->pages();
    // A limit on the size of files fails a write as a full disk does, with the system's reason, on any disk.
    rlimit outer{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &outer), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error code. The
    // capture switches it off as the guard is made, before the limit is lowered, and the guard
    // also runs when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&, handler = std::signal(SIGXFSZ, SIG_IGN)] {
        ::setrlimit(RLIMIT_FSIZE, &outer);
        // The old handler returns after the old limit, so the signal can't strike in between.
        std::signal(SIGXFSZ, handler);
    });
    rlimit small = outer;
    // Just the soft limit is lowered. The hard limit stays, since without privileges a process
    // couldn't raise that one again.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    EXPECT_EQ(problemOf([&] { Pdf::write(pages, scratch.file(u"b.pdf"_s)); }),
              u"“b.pdf” couldn’t be saved. File too large."_s);
    EXPECT_EQ(contentsOf(scratch.path()), QStringList());
}

TEST(PdfWriting, SurvivesLoopsAndEndlessChains)
{
    // The page tree's root names itself as its child, so opening must give up rather than go round
    // for ever.
    EXPECT_FALSE(Pdf::Document::fromData(testPdf({{}}, {}, {{2, "<< /Type /Pages /Kids [2 0 R] /Count 1 >>"}})));

    // The field is its own parent, and its action starts the chain built below.
    QMap<int, QByteArray> objects{
        {11, "<< /Subtype /Widget /FT /Tx /T (a) /Rect [0 0 9 9] /Parent 11 0 R /A 200 0 R >>"}};
    // The chain has 49,800 links, and the last names an object that isn't defined. Following it by
    // recursion would take a stack frame for every link.
    for (int link = 200; link < 50'000; ++link)
        objects[link] = "<< /Next " + QByteArray::number(link + 1) + " 0 R >>";
    // The list of annotations also holds a number and a string, which must be passed over.
    const auto document = Pdf::Document::fromData(testPdf({{pdfText("Here"), "/Annots [11 0 R 7 (x)]"}}, {}, objects));
    EXPECT_EQ(Pdf::flattened(document->pages()).first().text(), u"Here"_s);
}
