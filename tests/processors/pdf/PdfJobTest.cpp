/*
 * Runs PDF workflows from bytes in memory to finished files and judges them by what comes out:
 * file names, page text, rendered pixels or the message of a failure. The fixture writes a test's
 * input to files, hands them to Engine::run, and the test opens the results again. The runs of one
 * test share one output folder, which must be empty after a failure or a cancel. The PdfPages
 * tests skip the job and call the engine directly on a document or page.
 */
#include "engine/Engine.h"
#include "model/OpCases.h"
#include "platform/base/Regex.h"
#include "platform/pdf/Finder.h"
#include "platform/pdf/PictureWriter.h"
#include "processors/pdf/Pages.h"
#include "processors/pdf/PublishPDF.h"
#include "processors/pdf/Raster.h"
#include "support/Paperwork.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/Support.h"

#include <QScopeGuard>

#include <sys/resource.h>

using namespace parvalo;

namespace {

// GoogleTest builds a new fixture for each test, so m_scratch is shared by the runs within a test
// but not between tests.
class PdfJob : public testing::Test {
protected:
    QString run(const Recipe& recipe, const QByteArrayList& inputs, const std::optional<QString>& password = {})
    {
        // The inputs get a folder of their own, apart from m_scratch, so a test that lists
        // m_scratch after a failure sees only what the job left there.
        const Scratch folder;
        QStringList files;
        // The size is read before the append, so the names start at in1.pdf. Expected messages and
        // the comparison report rely on these names.
        for (const QByteArray& input : inputs)
            files.append(folder.write(u"in%1.pdf"_s.arg(files.size() + 1), input));
        return Engine::run(recipe, files, m_scratch.path(), password);
    }

    QString run(const QList<Step>& steps, const QByteArrayList& inputs, const std::optional<QString>& password = {})
    {
        return run(workflow(Job::pdf, steps), inputs, password);
    }

    // The password is a plain QString here, so the optional handed on holds a value even when the
    // caller gives none; calling run without a password passes an empty optional instead. With no
    // result, value(0) gives an empty path and the test goes on with the failure recorded.
    QString onlyResult(const QList<Step>& steps, const QByteArrayList& inputs, const QString& password = {})
    {
        const QStringList results = Files::list(run(steps, inputs, password));
        EXPECT_EQ(results.size(), 1);
        return results.value(0);
    }

    // The options must start with the user password, the owner password and the key length, in the
    // order that qpdf expects. The closing -- ends them, and the last - sends the encrypted file
    // to standard output.
    QByteArray encrypted(const QStringList& options)
    {
        const Scratch folder;
        const QString plain = folder.write(u"plain.pdf"_s, pdfSaying({"A1"}));
        return runProgram(u"qpdf"_s, QStringList{u"--encrypt"_s} + options + QStringList{u"--"_s, plain, u"-"_s})
            .output;
    }

    Scratch m_scratch;
};

// The letter tells the document and the digit the page, so an expected summary shows where a page
// came from and in what order it ended up.
const QByteArray threePages = pdfSaying({"A1", "A2", "A3"});
const QByteArray twoPages = pdfSaying({"B1", "B2"});
// A page whose only text is a space: it counts as blank, and as having no selectable text.
const QByteArray emptyPage = pdfSaying({" "});

/// "Document-001.pdf: A1, A2; …"
QString summaryOf(const QString& folder)
{
    QStringList files;
    for (const QString& file : Files::list(folder)) {
        // Puts every listed result through expectSoundPdf as well, so the tables that compare only
        // text also check the files themselves.
        expectSoundPdf(file);
        files.append(Path::name(file) + u": "_s + pdfPageTexts(file).join(u", "_s));
    }
    return files.join(u"; "_s);
}

Pdf::Page firstPage(const QByteArray& file)
{
    return Pdf::Document::fromData(file).value().page(0).value();
}

QByteArray scanOf(const QByteArray& file)
{
    // At scale 2 the picture makes a page twice as large as the original, so a position on the
    // original must be doubled to compare it with the scan.
    return Pdf::fileOfPictures({Pdf::Picture::fromImage(firstPage(file).render(2))});
}

} // namespace

TEST_F(PdfJob, PageStepsApplyInOrder)
{
    const Step merge(Op::merge);
    // Steps before a merge act on each input alone, later ones on the combined pages. Dropping the
    // first page gives A2, A3 and B2; after the merge, dropping the last page takes only B2.
    // Numbers restart at B1 when they are added before the merge and run on to 5 when added after
    // it. A page list keeps the order in which it is written and takes a repeated page once: "3-4,
    // 1, 4" gives A3, B1, A1.
    const std::pair<QList<Step>, QString> cases[] = {
        {{merge}, u"Combined.pdf: A1, A2, A3, B1, B2"_s},
        {{merge, Step(Op::reverse)}, u"Combined.pdf: B2, B1, A3, A2, A1"_s},
        {{merge, Step(Op::even), Step(Op::split)}, u"Document-001.pdf: A2; Document-002.pdf: B1"_s},
        {{Step(Op::odd)}, u"Document-001.pdf: A1, A3; Document-002.pdf: B1"_s},
        {{Step(Op::page, 2), merge}, u"Combined.pdf: A2, B2"_s},
        {{Step(Op::dropFirst), merge, Step(Op::dropLast)}, u"Combined.pdf: A2, A3"_s},
        {{Step(Op::removePage, 2), merge}, u"Combined.pdf: A1, A3, B1"_s},
        {{merge, Step(Op::keepPages, u"3-4, 1, 4"_s)}, u"Combined.pdf: A3, B1, A1"_s},
        {{merge, Step(Op::pageNumbers)}, u"Combined.pdf: A1 1, A2 2, A3 3, B1 4, B2 5"_s},
        {{Step(Op::pageNumbers), merge, Step(Op::flattenPDF)}, u"Combined.pdf: A1 1, A2 2, A3 3, B1 1, B2 2"_s},
        {{merge, Step(Op::page, 1), Step(Op::stampPDF, u"Черновик"_s)}, u"Combined.pdf: A1 Черновик"_s},
    };
    // The cases share m_scratch, so each run must return a folder of its own, or the files of an
    // earlier case would show up in a later summary.
    for (const auto& [steps, expected] : cases)
        EXPECT_EQ(summaryOf(run(steps, {threePages, twoPages})), expected);
}

TEST_F(PdfJob, TurnsAddUp)
{
    const auto rotationAfter = [&](const QList<Step>& steps) {
        return firstPage(Files::read(onlyResult(steps, {testPdf({{{}, "/Rotate 180"}})}))).geometry().rotation;
    };
    // The page starts at 180, which shows that a turn is added to the stored rotation: 180 + 90 +
    // 90 comes round to 0, and 180 - 90 is 90. Replacing the rotation would give 90 and 270.
    EXPECT_EQ(rotationAfter({Step(Op::turn), Step(Op::turn)}), 0);
    EXPECT_EQ(rotationAfter({Step(Op::turnLeft)}), 90);
}

TEST_F(PdfJob, SaysWhyItCannotGoOn)
{
    // Object 2, the page tree, is replaced by one that points to objects 100 and 50. The file
    // still opens: the problem is reported under Finalising, not under the name of the file.
    const QByteArray missingPage = testPdf({{}}, {}, {{2, "<< /Type /Pages /Kids [100 0 R 50 0 R] /Count 2 >>"}});
    // One page over the limit of 20,000. The case with 20,000 pages and one more in a second file
    // shows that merging counts the pages of its inputs together.
    const QByteArray tooManyToLabel = testPdf(QList<TestPage>(20'001));
    // Some cases fix which check comes first or how far a failure reaches. Removing page 5 of a
    // one-page PDF reports that nothing would be left, not that page 5 is outside. Page 3 exists
    // in the first of two inputs but not in the second, and that fails the whole job.
    const std::tuple<Step, QByteArrayList, QString> cases[] = {
        {Step(Op::merge), {missingPage}, u"Unreadable page."_s},
        {Step(Op::page, 3), {threePages, twoPages}, u"Page outside document."_s},
        {Step(Op::even), {emptyPage}, u"No matching pages."_s},
        {Step(Op::dropLast), {emptyPage}, u"A one-page PDF would be left empty."_s},
        {Step(Op::removePage, 5), {emptyPage}, u"A one-page PDF would be left empty."_s},
        {Step(Op::removePage, 5), {threePages}, u"Page 5 is outside a 3-page PDF."_s},
        {Step(Op::keepPages, u"2-9"_s), {threePages}, u"Page 9 is outside a 3-page PDF."_s},
        {Step(Op::blankPages), {emptyPage}, u"Every page is blank."_s},
        {Step(Op::scan), {emptyPage}, u"No text recognised."_s},
        {Step(Op::searchable), {emptyPage}, u"No text recognised on these pages."_s},
        {Step(Op::extract), {twoPages, emptyPage}, u"No selectable text in Document-002. Scanned pages need OCR."_s},
        {Step(Op::word), {emptyPage}, u"No selectable text. Run Searchable PDF on scanned pages first."_s},
        {Step(Op::protect), {twoPages}, u"Choose a PDF password."_s},
        {Step(Op::merge), {tooManyToLabel}, u"Merge up to 20,000 pages at once."_s},
        {Step(Op::merge), {testPdf(QList<TestPage>(20'000)), emptyPage}, u"Merge up to 20,000 pages at once."_s},
        {Step(Op::pageNumbers), {tooManyToLabel}, u"Number up to 20,000 pages at once."_s},
        {Step(Op::stampPDF, u"Draft"_s), {tooManyToLabel}, u"Watermark up to 20,000 pages at once."_s},
        {Step(Op::reverse), {tooManyToLabel}, u"Reverse up to 20,000 pages at once."_s},
        {Step(Op::split), {tooManyToLabel}, u"Split up to 20,000 pages at once."_s},
        {Step(Op::blankPages), {tooManyToLabel}, u"Look for blank pages in up to 20,000 pages at once."_s},
        {Step(Op::extract), {tooManyToLabel}, u"Extract text from up to 20,000 pages at once."_s},
        {Step(Op::pagesPNG), {tooManyToLabel}, u"Render up to 20,000 pages at once."_s},
        {Step(Op::pagesPNG), {testPdf({{{}, "/MediaBox [0 0 0 300]"}})}, u"Invalid page size."_s},
        {Step(Op::comparePDF), {twoPages, twoPages, twoPages}, u"Choose exactly two PDFs to compare."_s},
        {Step(Op::comparePDF),
         {twoPages, emptyPage},
         u"Both PDFs need selectable text. Use Searchable PDF on scans first."_s},
        {Step(Op::redact, u"absent"_s),
         {twoPages},
         u"None of the text to redact was found. Scanned pages need Searchable PDF first."_s},
    };
    for (const auto& [step, inputs, message] : cases)
        EXPECT_EQ(problemOf([&] { run({step}, inputs); }), u"Finalising — "_s + message);
    // Checked after the whole table, so it also covers jobs whose first document could be handled
    // before the second one failed.
    EXPECT_EQ(contentsOf(m_scratch.path()), QStringList());
}

TEST_F(PdfJob, RefusesFilesThatItCannotOrMayNotRead)
{
    // With a user password the file cannot be opened without it, and this run gives none. That has
    // its own message, apart from files that cannot be read.
    const QByteArray locked = encrypted({u"user"_s, u"owner"_s, u"256"_s});
    // An empty user password lets the file open without asking, so the ban on extraction is what
    // gets it refused.
    const QByteArray noCopying = encrypted({u""_s, u"owner"_s, u"256"_s, u"--extract=n"_s});
    for (const QByteArray& input : {QByteArray(), QByteArray("text"), twoPages.left(200), testPdf({}), noCopying})
        EXPECT_EQ(problemOf([&] { run({Step(Op::merge)}, {input}); }),
                  u"in1.pdf — Cannot read PDF. Check permissions."_s);
    EXPECT_EQ(problemOf([&] { run({Step(Op::merge)}, {locked}); }),
              u"in1.pdf — This PDF is protected by a password."_s);

    // The page tree lists itself among its own kids, so a reader that followed it without keeping
    // track would never finish.
    const QByteArray looped = testPdf({{}}, {}, {{2, "<< /Type /Pages /Kids [3 0 R 2 0 R] /Count 2 >>"}});
    EXPECT_EQ(problemOf([&] { run({Step(Op::merge)}, {looped}); }),
              u"in1.pdf — Cannot read PDF. The file is damaged."_s);

    // A ban on printing alone does not stop a merge, unlike the ban on extraction above.
    const QByteArray noPrinting = encrypted({u""_s, u"owner"_s, u"256"_s, u"--print=none"_s});
    EXPECT_EQ(summaryOf(run({Step(Op::merge)}, {noPrinting})), u"Combined.pdf: A1"_s);
}

TEST_F(PdfJob, EveryReadyMadeWorkflowRuns)
{
    // Several steps refuse a PDF that has one page, no text or only blank pages, so the input has
    // three pages with text.
    const QByteArray input = pdfSaying({"Confidential report", "Second page", "Third page"});
    for (const Recipe& recipe : Recipe::defaults()) {
        if (recipe.job != Job::pdf || recipe.usesAI())
            continue;
        SCOPED_TRACE(recipe.title.toStdString());
        const QString password = recipe.has(Op::protect) ? u"secret"_s : QString();
        // The bool counts as 0 or 1, so a comparison gets the two files that it insists on and the
        // other workflows get one.
        const QStringList results =
            Files::list(run(recipe, QByteArrayList(1 + recipe.has(Op::comparePDF), input), password));
        EXPECT_FALSE(results.isEmpty());
        for (const QString& result : results.filter(u".pdf"_s))
            expectSoundPdf(result, password);
    }
}

TEST_F(PdfJob, AProtectedFileOpensOnlyWithItsPassword)
{
    const QString password = u"pässwörd 密码"_s;
    // The second workflow protects a file that has already been redacted, which must not lose its
    // encryption or bring back the text.
    const QList<Step> workflows[] = {{Step(Op::protect)}, {Step(Op::redact, u"B1"_s), Step(Op::protect)}};
    for (const QList<Step>& steps : workflows) {
        const QString result = onlyResult(steps, {twoPages}, password);
        expectSoundPdf(result, password);
        const auto report = runProgram(u"qpdf"_s, {u"--show-encryption"_s, u"--password="_s + password, result});
        // Revision 6 with AESv3 is the 256-bit AES encryption of PDF 2.0.
        EXPECT_TRUE(report.output.contains("R = 6") && report.output.contains("file encryption method: AESv3"));
        // The fallback "?" tells a page without text, which gives an empty string, from a file
        // that did not open, which gives an empty list as in the next two checks.
        EXPECT_EQ(pdfPageTexts(result, password).value(0, u"?"_s), steps.size() == 1 ? u"B1"_s : u""_s);
        EXPECT_EQ(pdfPageTexts(result, u"wrong"_s), QStringList());
        EXPECT_EQ(pdfPageTexts(result), QStringList());

        EXPECT_EQ(problemOf([&] { run(steps, {twoPages}, u""_s); }), u"Finalising — Choose a PDF password."_s);
        // The _s literal keeps its full length, so the NUL is part of the password. Code that
        // stops at a NUL would see only "cut".
        EXPECT_EQ(problemOf([&] { run(steps, {twoPages}, u"cut\0short"_s); }),
                  u"Finalising — Cannot verify protected output. Try another password."_s);
    }
}

TEST_F(PdfJob, RedactionLeavesNoTraceInTextOrPixels)
{
    // The pages differ only inside the terms, by letters of the same width, so any trace would tell them apart.
    const auto redacted = [&](const QByteArray& first, const QByteArray& second, const QString& term) {
        // The term runs over both lines, from the end of the first to the start of the second, and
        // its lower-case letters must match the capitals on the page. Byte 1 must match the two
        // letters "fi".
        const QByteArray content = pdfText("Dear " + first, 40, 200, 40) + pdfText(second + " and all", 40, 152, 40);
        const QByteArray input = testPdf({{content, "/Rotate 90 /CropBox [10 20 390 280]"}, {pdfText("Untouched")}});
        // Redacting an absent term fails when it is the only one, but not here, where the other
        // term was found. The turn adds to the stored 90, so the page ends up at 180.
        return onlyResult({Step(Op::turn), Step(Op::redact, term), Step(Op::redact, u"absent"_s)}, {input});
    };
    const QString one = redacted("\xC9g\1p", "Quay", u"égfip quay"_s);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xC8 escape.
    const QString other = redacted("\xC8"
                                   "b\1d",
                                   "Oens", u"èbfid oens"_s);

    expectSoundPdf(one);
    // Both pages lose their text, though the second holds no term.
    EXPECT_EQ(pdfPageTexts(one), QStringList(2, QString()));
    // Equal bytes also mean that nothing that changes from one run to the next, such as a time or
    // a random identifier, may get into the file.
    EXPECT_TRUE(Files::read(one) == Files::read(other));
    const QImage image = firstPage(Files::read(one)).render(1);
    EXPECT_EQ(image.size(), QSize(380, 260));
    // The page is shown upside down and cropped from x 10 to 390 and y 20 to 280, so file point
    // (x, y) is at pixel (390 - x, y - 20). Point (170, 210) lies in the blacked-out word and
    // lands on (220, 190); x 300 lies beyond the word, on white paper.
    EXPECT_LT(qGray(image.pixel(390 - 170, 210 - 20)), 10);
    EXPECT_GT(qGray(image.pixel(390 - 300, 210 - 20)), 245);
}

TEST_F(PdfJob, ASearchableScanHasItsWordsOverTheirPictures)
{
    const QByteArray original = pdfSaying({"Invoice for Margaret Miller"});
    const QString result = onlyResult({Step(Op::searchable)}, {scanOf(original)});
    expectSoundPdf(result);
    EXPECT_EQ(pdfPageTexts(result), QStringList{u"Invoice for Margaret Miller"_s});

    // The term starts in the middle of "Margaret", so the hidden letters must fit the printed ones
    // within a word, not just at its start.
    const auto boxOn = [](const Pdf::Page& page) { return Pdf::Finder({u"garet"_s}).matches(page).value(0).value(0); };
    const QRectF printed = QTransform::fromScale(2, 2).mapRect(boxOn(firstPage(original)));
    const QRectF hidden = boxOn(firstPage(Files::read(result)));
    EXPECT_LT((printed.topLeft() - hidden.topLeft()).manhattanLength(), 5);
    EXPECT_LT((printed.bottomRight() - hidden.bottomRight()).manhattanLength(), 5);
}

TEST_F(PdfJob, ATurnedScanHasEachWordOverItsPicture)
{
    // Laid turned on the scanner, the page is read level and its words go back over their pictures, each as high as
    // itself rather than as the slope of its line.
    const QByteArray original = testPdf({{pdfText("Invoice for Margaret Miller, paid in March", 20, 200, 16)}});
    const QImage page = firstPage(original).render(2);
    constexpr double degrees = 5;
    const QByteArray scan = Pdf::fileOfPictures({Pdf::Picture::fromImage(turned(page, degrees))});
    const QString result = onlyResult({Step(Op::searchable)}, {scan});
    EXPECT_EQ(pdfPageTexts(result), QStringList{u"Invoice for Margaret Miller, paid in March"_s});

    const auto boxOn = [](const Pdf::Page& page) {
        return Pdf::Finder({u"Margaret"_s}).matches(page).value(0).value(0);
    };
    // Works from the inside out: the box on the original is doubled to fit the picture, then
    // turned with it. At 5 degrees a line rises about 9 pixels in every 100, so a box as high as
    // the slope of its line would soon miss the 5 pixels allowed below.
    const QRectF printed =
        turning(page.size(), degrees).mapRect(QTransform::fromScale(2, 2).mapRect(boxOn(firstPage(original))));
    const QRectF hidden = boxOn(firstPage(Files::read(result)));
    EXPECT_LT((printed.center() - hidden.center()).manhattanLength(), 5);
    EXPECT_LT(std::abs(printed.height() - hidden.height()), 5);
}

TEST_F(PdfJob, ReadsEveryLineOfAScannedList)
{
    // At these sizes the recogniser doubts the words after a bullet, in one line or the other.
    for (const double scale : {1.3, 1.4}) {
        const QImage page = pageWithBullets(u"Noto Sans"_s, scale);
        const QByteArray scan = Pdf::fileOfPictures({Pdf::Picture::fromImage(page)});
        const QString text = Files::readText(onlyResult({Step(Op::scan)}, {scan}));
        const QString hidden = pdfPageTexts(onlyResult({Step(Op::searchable)}, {scan})).value(0);
        // Plain recognition and the hidden text of a searchable PDF must each hold both lines; the
        // text found is printed on failure.
        for (const QString& found : {text, hidden})
            EXPECT_TRUE(found.contains(u"first item"_s) && found.contains(u"second item"_s)) << found.toStdString();
    }
}

TEST_F(PdfJob, TextGoesOnThroughTheLaterSteps)
{
    // Pages are joined by an empty line, and the empty middle page keeps its place: "first", two
    // line breaks, nothing, two line breaks, "last". The text step then works on the joined text.
    const QString extracted = onlyResult({Step(Op::extract), Step(Op::upper)}, {pdfSaying({"\1rst", "", "last"})});
    EXPECT_EQ(Path::name(extracted), u"Document-001.txt"_s);
    EXPECT_EQ(Files::readText(extracted), u"FIRST\n\n\n\nLAST"_s);
    EXPECT_EQ(Files::readText(onlyResult({Step(Op::scan), Step(Op::upper)}, {scanOf(pdfSaying({"Hello there"}))})),
              u"HELLO THERE"_s);
}

TEST_F(PdfJob, AWordDocumentHasAnEmptyLineBetweenPages)
{
    const QString result = onlyResult({Step(Op::word)}, {twoPages});
    EXPECT_EQ(Path::name(result), u"Document-001.docx"_s);
    QString body = QString::fromUtf8(runProgram(u"unzip"_s, {u"-p"_s, result, u"word/document.xml"_s}).output);
    // Word gives font sizes in half points, so 22 is 11 points.
    EXPECT_TRUE(body.contains(u"Helvetica") && body.contains(u"<w:sz w:val=\"22\""));
    // Paragraph ends must become ¶ before the tags are stripped, or they would vanish with them.
    // The lone ¶ between B1 and B2 is the empty paragraph.
    EXPECT_EQ(Regex(u"<[^>]*>|\n"_s).replaced(body.replace(u"</w:p>"_s, u"¶"_s), {}), u"B1¶¶B2¶"_s);
}

TEST_F(PdfJob, PagesBecomePicturesOfTheirShownShape)
{
    const QByteArray input = testPdf({{"1 0 0 rg 0 0 400 300 re f"}, {{}, "/MediaBox [0 0 595.3 841.9] /Rotate 90"}});
    for (const auto& [op, extension] : {std::pair(Op::pagesPNG, u".png"_s), {Op::pagesJPEG, u".jpg"_s}}) {
        const QString folder = run({Step(op)}, {input});
        // The long side becomes 2,000 pixels. A 400 by 300 page gives 2000 by 1500; the A4 page is
        // shown lying down, and 2000 × 595.3 / 841.9 is 1414 when rounded.
        EXPECT_EQ(QImage(folder + u"/Document-001-001"_s + extension).size(), QSize(2000, 1500));
        EXPECT_EQ(QImage(folder + u"/Document-001-002"_s + extension).size(), QSize(2000, 1414));
    }
    for (const Op op : {Op::flatten, Op::greyPDF}) {
        const auto pages = Engine::openPDF(onlyResult({Step(op)}, {input})).pages();
        // The first page is filled with red, so only the grey version may have no saturation.
        EXPECT_EQ(pages[0].render(1).pixelColor(9, 9).saturation() == 0, op == Op::greyPDF);
        // The rotation is worked into the page itself: width and height are swapped, and the size
        // stays exact in points instead of being rounded to pixels.
        EXPECT_EQ(pages[1].geometry().cropBox, QRectF(0, 0, 841.9, 595.3));
    }
}

TEST_F(PdfJob, ComparisonListsTheLinesThatOnlyOneHas)
{
    const QByteArray ten = pdfSaying({"Heading", "Total 10", "End"});
    // Spaces around a line and the empty page must not count as differences. The %2 must reach the
    // report unchanged, though QString::arg would take it for a place to fill in.
    const QString report = onlyResult({Step(Op::comparePDF)}, {ten, pdfSaying({"  Heading ", "", "Total %2", "End"})});
    EXPECT_EQ(Path::name(report), u"Comparison.txt"_s);
    EXPECT_EQ(Files::readText(report), u"Comparing in1.pdf with in2.pdf\n1 lines only in the first, 1 lines only in "
                                       "the second.\n\n− Total 10\n+ Total %2\n"_s);
    EXPECT_TRUE(Files::readText(onlyResult({Step(Op::comparePDF)}, {ten, ten}))
                    .endsWith(u"0 lines only in the first, 0 lines only in the second.\n\nThe text is the same.\n"));
}

TEST_F(PdfJob, NeedsFewFileDescriptorsForManyFiles)
{
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // The limit holds for the whole process, so it must be put back for later tests even when this
    // one is left early.
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &usual); });
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // restoring would fail if that were lowered too.
    const rlimit few{40, usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &few);

    // With 40 descriptors for 150 files, the job cannot keep its inputs open together. No page is
    // blank, so 150 × 2 = 300 pages remain.
    const QString result = onlyResult({Step(Op::blankPages), Step(Op::merge)}, QByteArrayList(150, twoPages));
    EXPECT_EQ(Engine::openPDF(result).pageCount(), 300);
}

TEST_F(PdfJob, StopsWhenCancelled)
{
    const QByteArray input = pdfSaying(QByteArrayList(2000, "Page"));
    EXPECT_TRUE(stopsWhenCancelled([&] { run({Step(Op::flatten)}, {input}); }, std::chrono::milliseconds(200)));
    EXPECT_EQ(contentsOf(m_scratch.path()), QStringList());
}

TEST(PdfPages, ABlankPageMayHaveSpecksButNoText)
{
    // Invisible text (3 Tr) still counts as text. The bars touch 40 and 41 unit squares of the
    // page's 40,000, x 10.2 to 49.8 against 10.2 to 50.8, and the limit for specks lies between
    // them. The fills do the same for paper colour: grey 225 of 255 is blank, while 224 in blue
    // alone is not, so a single channel is enough.
    const std::pair<QByteArray, bool> cases[] = {
        {pdfText("  "), true},
        {"3 Tr " + pdfText("unseen"), false},
        {"10.2 10.2 39.6 0.6 re f", true},
        {"10.2 10.2 40.6 0.6 re f", false},
        {"0.8824 g 0 0 200 200 re f", true},
        {"1 1 0.8784 rg 0 0 200 200 re f", false},
    };
    for (const auto& [content, isBlank] : cases)
        EXPECT_EQ(Engine::blank(firstPage(testPdf({{content, "/MediaBox [0 0 200 200]"}}))), isBlank) << content.data();
}

TEST(PdfPages, DetailsListWhatTheDocumentSays)
{
    const QByteArray a4 = "/MediaBox [0 0 595.28 841.89]";
    const auto details = [](const QByteArray& file) { return Engine::details(Pdf::Document::fromData(file)->pages()); };
    // The quarter turn swaps the sides of the A4 page. A title of spaces and a date that cannot be
    // read are left out instead of being shown empty.
    EXPECT_EQ(details(testPdf({{{}, a4 + "/Rotate 90"}}, {}, {{10, "<< /Title (  ) /CreationDate (soon) >>"}})),
              u"Pages: 1\nPage size: 297 × 210 mm\nSelectable text: No. Scanned pages need OCR.\n"_s);
    // Half past midnight on 1 March at +02:00 is 22:30 on 29 February in UTC, the day that the
    // details give. The author is written as UTF-16 with a byte order mark.
    const QByteArray info =
        "<< /Title ( Plan) /Author <FEFF042F> /Creator (Pen) /CreationDate (D:20240301003000+02'00') >>";
    // A size that occurs twice is listed once, and one page with text is enough for "Yes". The
    // title keeps its leading space.
    EXPECT_EQ(details(testPdf({{{}, a4}, {pdfText("Hi"), "/MediaBox [0 0 612 792]"}, {{}, a4}}, {}, {{10, info}})),
              u"Pages: 3\nPage sizes: 210 × 297 mm, 216 × 279 mm\nTitle:  Plan\nAuthor: Я\nMade with: Pen\n"
              "Created: 2024-02-29\nSelectable text: Yes\n"_s);
}

TEST(PdfPages, NumbersAndWatermarksTakeTheirSizeFromThePage)
{
    const double width = 595.28, height = 841.89;
    const auto markOn = [&](void (*add)(Pdf::Page&)) {
        Pdf::Page page = firstPage(testPdf({{{}, "/MediaBox [0 0 595.28 841.89]"}}));
        add(page);
        // The mark's own box starts at the origin; toFile places it on the page, so the mapped box
        // is what the cases compare.
        const Pdf::Mark& mark = page.marks().value(0);
        return std::pair(std::get<Pdf::Label>(mark.content), mark.toFile.mapRect(QRectF({}, mark.size)));
    };
    const auto watermark = [&](double fontSize) {
        return QRectF(0.05 * width, height / 2 - 0.75 * fontSize, 0.9 * width, 1.5 * fontSize);
    };
    // A watermark's font is 0.18 of the page height unless the text would then be too wide. For 40
    // letters, 0.8 × 595.28 / (0.62 × 40) is about 19.2, far below 151.5, so the width decides.
    // The é shows that letters are counted, not UTF-8 bytes.
    const double wide = 0.8 * width / (0.62 * 40);
    const std::tuple<void (*)(Pdf::Page&), double, QRectF> cases[] = {
        {[](Pdf::Page& page) { Engine::number(page, 12); }, 10, QRectF(width / 2 - 40, 14, 80, 18)},
        {[](Pdf::Page& page) { Engine::stamp(page, u"X"_s); }, 0.18 * height, watermark(0.18 * height)},
        {[](Pdf::Page& page) { Engine::stamp(page, u"é"_s.repeated(40)); }, wide, watermark(wide)},
    };
    for (const auto& [add, fontSize, box] : cases) {
        const auto [label, placed] = markOn(add);
        EXPECT_DOUBLE_EQ(label.fontSize, fontSize);
        EXPECT_NEAR(placed.left(), box.left(), 1e-9);
        EXPECT_NEAR(placed.top(), box.top(), 1e-9);
        EXPECT_NEAR(placed.width(), box.width(), 1e-9);
        EXPECT_NEAR(placed.height(), box.height(), 1e-9);
    }
}
