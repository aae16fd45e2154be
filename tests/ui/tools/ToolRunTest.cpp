/*
 * Runs the signing, scanning and form-filling tools, batches of workflows, imports and video
 * previews on files made in a scratch folder, then reads the results back. Outputs are checked by
 * rendering pages, reading their text and listing folders, not by comparing bytes. The helpers
 * sign() and scan() return the folder of one run inside the shared results folder. Several tests
 * make more than one run there, so what a failed or cancelled run leaves behind can be seen at the
 * end.
 */
#include "ToolTest.h"

#include "model/OpCases.h"
#include "platform/base/Uuid.h"
#include "platform/pdf/Document.h"
#include "support/Clips.h"
#include "support/Paperwork.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "ui/tools/ContinuityButton.h"
#include "ui/tools/SignaturePad.h"
#include "ui/tools/SignPlace.h"
#include "ui/tools/ToolPreview.h"
#include "ui/tools/ToolRun.h"

#include <QDir>

namespace parvalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolRuns : public ToolTest {
protected:
    QString sign(const QStringList& files, const ToolOptions& options = {})
    {
        return ToolRun::custom(ToolScreen::signPDF, options, files, quarteredPicture({60, 20}), {}, results);
    }

    QString scan(const QStringList& files, const ToolOptions& options)
    {
        return ToolRun::custom(ToolScreen::scanDocument, options, files, {}, {}, results);
    }
};

QRect redArea(const QString& file, int page)
{
    // A scale of 1 lets pixel positions be compared directly with a box worked out from the page's
    // size.
    return areaWhere(Pdf::Document::open(file)->page(page)->render(1),
                     [](const QColor& colour) { return colour.red() > 200 && colour.green() < 60; });
}

} // namespace

TEST_F(ToolRuns, SignatureStandsUprightInItsPlaceHoweverThePageIsTurnedOrCropped)
{
    const QRectF place(0.5, 0.6, 0.4, 0.2);
    for (const char* entries :
         {"", "/Rotate 90", "/Rotate 180", "/Rotate 270", "/CropBox [50 40 350 240] /Rotate 90"}) {
        // A fresh name for each turn keeps the input of one case from replacing another's.
        const QString file = scratch.write(Uuid::fresh() + u".pdf"_s, testPdf({{pdfText("Terms", 80), entries}}));
        const QString output = Files::list(sign({file}, {.signDate = true, .signPlace = place})).first();
        expectSoundPdf(output);

        const QRectF box = SignPlace::box(place, Pdf::Document::open(file)->page(0)->size());
        const QRect red = redArea(output, 0);
        // The picture's red quarter must reach from the top left corner of the box to its centre.
        // A signature that was turned, mirrored or moved with the page would put the red
        // elsewhere.
        EXPECT_LT(QLineF(red.topLeft(), box.topLeft()).length(), 2.5) << entries;
        EXPECT_LT(QLineF(red.bottomRight(), box.center()).length(), 3.5) << entries;
        EXPECT_TRUE(pdfPageTexts(output).first().contains(SignPlace::today())) << entries;
        // The signature and date have to be part of the page itself, not annotations laid on it.
        EXPECT_FALSE(expandedPdf(output).contains("/Annots"));
    }
}

TEST_F(ToolRuns, SignatureLiesOverAFieldWithABackground)
{
    // The field covers the whole page with a grey of 0.9, about 230 of 255. A lightness below 240
    // shows that the background was kept, and visible red that the signature was drawn after it.
    const QByteArray field = "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Sign here) /F 4 /Rect [0 0 400 300] "
                             "/AP << /N 12 0 R >> >>";
    const QByteArray background = pdfStream("/Subtype /Form /BBox [0 0 400 300]", "0.9 g 0 0 400 300 re f");
    const QByteArray form =
        testPdf({{"", "/Annots [11 0 R]"}}, "/AcroForm << /Fields [11 0 R] >>", {{11, field}, {12, background}});
    const QString output = Files::list(sign({scratch.write(u"a.pdf"_s, form)})).first();
    EXPECT_LT(Pdf::Document::open(output)->page(0)->render(1).pixelColor(9, 9).lightness(), 240);
    EXPECT_FALSE(redArea(output, 0).isEmpty());
}

TEST_F(ToolRuns, SignatureGoesOnTheChosenPageOrElseTheLast)
{
    const QString file = scratch.write(u"a.pdf"_s, pdfSaying({"A", "B", "C"}));
    // The choice counts pages from 1 and the index from 0, so 2 is index 1. Both 0 and a page
    // beyond the end mean the last page, while -1 gives the first.
    for (const auto& [choice, index] : {std::pair(0, 2), {2, 1}, {9, 2}, {-1, 0}}) {
        const QString output = Path::join(sign({file}, {.signPage = choice}), u"a signed.pdf"_s);
        EXPECT_THAT(pdfPageTexts(output), ElementsAre(u"A"_s, u"B"_s, u"C"_s));
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(redArea(output, page).isEmpty(), page != index) << choice;
    }
}

TEST_F(ToolRuns, InputsOfOneNameDoNotOverwriteEachOther)
{
    // Only the last extension is taken off, so "a.b" survives, and the second output of that name
    // gets a number.
    const QStringList forms{scratch.write(u"x/a.b.pdf"_s, formPdf()), scratch.write(u"y/a.b.pdf"_s, formPdf())};
    EXPECT_THAT(contentsOf(sign(forms)), ElementsAre(u"a.b signed (2).pdf"_s, u"a.b signed.pdf"_s));
    EXPECT_THAT(contentsOf(ToolRun::custom(ToolScreen::fillForm, {}, forms, {}, {}, results)),
                ElementsAre(u"a.b filled (2).pdf"_s, u"a.b filled.pdf"_s));
    // These names differ in their extension, but both scans are saved as JPEG and would meet
    // there.
    const QStringList photos{photo(u"grass"), savedPng(scratch, quarteredPicture({64, 64}), u"grass.png"_s)};
    EXPECT_THAT(contentsOf(scan(photos, {.scanPDF = false})),
                ElementsAre(u"grass scan (2).jpg"_s, u"grass scan.jpg"_s));
}

TEST_F(ToolRuns, FailingOrBeingCancelledLeavesNothing)
{
    const QString sound = scratch.write(u"a.pdf"_s, pdfSaying({"A"}));
    const QString locked = scratch.file(u"locked.pdf"_s);
    runProgram(u"qpdf"_s, {u"--encrypt"_s, u"one"_s, u"two"_s, u"256"_s, u"--"_s, sound, locked});
    const QString torn =
        scratch.write(u"torn.pdf"_s, testPdf({{}}, {}, {{2, "<< /Type /Pages /Kids [100 0 R 50 0 R] /Count 2 >>"}}));
    const QString blank = savedPng(scratch, plainPicture({200, 200}, Qt::white));

    // The sound file comes first, so its output may already have been made when the second one
    // fails.
    EXPECT_EQ(problemOf([&] { sign({sound, locked}); }), u"locked.pdf is locked with a password."_s);
    EXPECT_EQ(problemOf([&] { sign({sound, scratch.write(u"b.pdf"_s, "text")}); }), u"Can't open b.pdf."_s);
    EXPECT_EQ(problemOf([&] { sign({torn}); }), u"Unreadable page."_s);
    EXPECT_EQ(problemOf([&] { ToolRun::custom(ToolScreen::fillForm, {}, {torn}, {}, {}, results); }),
              u"Unreadable page."_s);
    EXPECT_EQ(problemOf([&] { scan({blank}, {}); }), u"No text recognised on these pages."_s);
    EXPECT_TRUE(stopsWhenCancelled([&] { sign({sound}); }));
    // All the runs above share this folder, so one look at the end covers each of them.
    EXPECT_THAT(contentsOf(results), IsEmpty());
}

TEST_F(ToolRuns, CountsAcrossTheGroupsAndTakesEarlierOnesBackOnlyWhenCancelled)
{
    const ToolRun::Batch pdfs{ToolOptions().recipe(ToolScreen::extractText), {scratch.write(u"a.pdf"_s, reportPdf(1))}};
    const ToolRun::Batch broken{pdfs.recipe, {scratch.write(u"b.pdf"_s, "text")}};
    // The first group finishes before the second fails, and its output stays. It is removed below
    // so that the cancelled run starts from an empty folder.
    EXPECT_THROW(ToolRun::workflows({pdfs, broken}, results, {}, [](qsizetype, const QString&) {}), Problem);
    const QStringList finished = Files::list(results);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_THAT(contentsOf(finished.first()), ElementsAre(u"Document-001.txt"_s));
    Files::remove(finished.first());

    std::stop_source stop;
    // Stops once the second group is under way, when the first already has its output, which must
    // then be taken back.
    const auto stopInSecondGroup = [&](qsizetype number, const QString& name) {
        if (number == 2 && name == u"a.pdf")
            stop.request_stop();
    };
    {
        // The inner block ends the scope, so that the stopped token does not reach the run after
        // it.
        const CancellationScope scope(stop.get_token());
        EXPECT_THROW(ToolRun::workflows({pdfs, pdfs}, results, {}, stopInSecondGroup), Cancelled);
    }
    EXPECT_THAT(contentsOf(results), IsEmpty());

    QStringList reports;
    const auto report = [&](qsizetype number, const QString& name) { reports.append(QString::number(number) + name); };
    EXPECT_EQ(ToolRun::workflows({pdfs, pdfs}, results, {}, report).size(), 2);
    // Numbers go on from one group to the next. Finalising is reported under the number after the
    // last file, so group one gives 1 and 2, and group two 2 and 3.
    EXPECT_EQ(reports.join(u' '), u"1a.pdf 2Finalising 2a.pdf 3Finalising"_s);
}

TEST_F(ToolRuns, PhotosBecomeOneStraightPdf)
{
    const QStringList photos{savedPng(scratch, photoOfSheet()), photo(u"coffee")};
    const QString searchable = scan(photos, {});
    ASSERT_THAT(contentsOf(searchable), ElementsAre(u"Scan.pdf"_s));
    EXPECT_TRUE(pdfPageTexts(Files::list(searchable).first()).first().contains(u"Invoice number 42"));

    const QString plain = Path::join(scan(photos, {.scanOCR = false}), u"Scan.pdf"_s);
    expectSoundPdf(plain);
    EXPECT_THAT(pdfPageTexts(plain), ElementsAre(QString(), QString()));
    const QImage page = Pdf::Document::open(plain)->page(0)->thumbnail({100, 100});
    // Both points lie 3 pixels in from their corner. They are light only if the paper fills the
    // page, with no background left around it.
    for (const QPoint corner : {QPoint(3, 3), QPoint(page.width() - 4, page.height() - 4)})
        EXPECT_GT(page.pixelColor(corner).lightness(), 200);
}

TEST_F(ToolRuns, ImportsAreKeptPrivatelyUnderFreeNames)
{
    const QByteArray pdf = reportPdf(1);
    const auto first = ContinuityButton::save(pdf);
    // The same data saved twice in a row must get two names, although the names are built from the
    // time.
    const auto second = ContinuityButton::save(pdf);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Files::read(*first), pdf);
    EXPECT_THAT(first->toStdString(), testing::ContainsRegex("/Continuity/Scan [0-9-]{10}T[0-9.]{8}"));
    const QString own = Path::parent(Path::parent(*first));
    EXPECT_EQ(Files::info(own).permissions, 0700);

    const auto picture = ContinuityButton::save(Files::read(savedPng(scratch, quarteredPicture({40, 30}))));
    EXPECT_EQ(QImage::fromData(Files::read(picture.value()), "JPEG").size(), QSize(40, 30));
    EXPECT_FALSE(ContinuityButton::save("neither"));

    Files::remove(own);
    // With a link to another folder standing where the private one belongs, saving has to refuse.
    // The link is removed again at the end.
    QFile::link(results, own);
    EXPECT_FALSE(ContinuityButton::save(pdf));
    Files::remove(own);
}

TEST_F(ToolRuns, VideoPreviewScalesASampleAndStaysNearTheCap)
{
    // Noise hardly compresses, so the cap of 1 MB decides the size and not the content of the
    // clip.
    const QString clip = makeClip(
        scratch.file(u"a.mp4"_s),
        {.seconds = 20, .size = {320, 240}, .options = {"-vf", "noise=alls=60:allf=t", "-preset", "ultrafast"}});
    const Recipe capped =
        ToolOptions{.quality = ToolOptions::Quality::high, .cap = true, .capMB = 1}.recipe(ToolScreen::compressVideo);
    const Sample sample = ToolPreview::video(capped, clip);
    EXPECT_EQ(sample.input, Files::size(clip));
    EXPECT_THAT(sample.output, testing::AllOf(testing::Gt(500'000), testing::Lt(1'300'000)));
    EXPECT_EQ(sample.dimensions, u"320 × 240"_s);
    EXPECT_EQ(sample.after.size(), sample.before.size());

    // A clip of 0.4 seconds is shorter than a sample, but must still give a picture.
    EXPECT_FALSE(ToolPreview::video(capped, makeClip(scratch.file(u"short.mp4"_s), {.seconds = 0.4})).after.isNull());
    const QString playlist = scratch.write(u"list.mp4"_s, "ffconcat version 1.0\nfile a.mp4\n");
    EXPECT_EQ(problemOf([&] { ToolPreview::video(capped, playlist); }), u"Can't read this video's length."_s);
    EXPECT_THAT(QDir::temp().entryList({u"compare-*"_s}), IsEmpty());
}

TEST_F(ToolRuns, VideoPreviewShowsTheMiddleOfTheVideoWhateverItsOwnTrim)
{
    // Brighter by 20 each second, so that a frame tells the time it was taken at.
    const QString clip =
        makeClip(scratch.file(u"ramp.mp4"_s), {.seconds = 10.7, .options = {"-vf", "geq=lum='T*20':cb=128:cr=128"}});
    const auto brightness = [](const QImage& frame) { return frame.pixelColor(frame.rect().center()).red(); };
    // A 3-second sample from 3 s: the middle of both is 4.5 s into the video.
    const int middle = brightness(frameOf(clip, 4.5));
    // Guards the test itself: 8.5 is the middle of the recipe's own trim, 8 to 9. The luma there
    // is about 170 against 90 at 4.5, so a preview that followed the trim would be noticed.
    ASSERT_GT(std::abs(middle - brightness(frameOf(clip, 8.5))), 40);

    Recipe trimmed(u"Trimmed"_s, Job::video, {Op::mp4});
    trimmed.pipeline = QList<Step>{Step(Op::start, 8), Step(Op::duration, 1)} + trimmed.pipeline;
    const Sample sample = ToolPreview::video(trimmed, clip);
    EXPECT_NEAR(brightness(sample.before), middle, 6);
    EXPECT_NEAR(brightness(sample.after), middle, 6);
}

TEST(Signature, IsCroppedToItsInkAndStaysOnThePage)
{
    EXPECT_EQ(SignaturePad::render({QPolygonF{QPointF(50, 50)}}).size(), QSize(24, 24));
    // The ink's extent is tripled and 24 added: 100 by 20 becomes 324 by 84, and a single point 24
    // by 24.
    EXPECT_EQ(SignaturePad::render({QPolygonF{QPointF(10, 20)}, QPolygonF{QPointF(110, 40)}}).size(), QSize(324, 84));
    EXPECT_TRUE(SignaturePad::render(u" \t"_s).isNull());
    EXPECT_EQ(QFontInfo(SignaturePad::script(44)).family(), u"Kaushan Script"_s);

    const QRectF place = ToolOptions().signPlace;
    // The height is the width times the picture's ratio times 0.77, and an empty size counts as a
    // ratio of 1 to 4: 0.3 × 0.25 × 0.77 = 0.05775. A box that would leave the page is moved back,
    // so a width of 0.6 starts at 0.4, and a height above 1 is cut to 1.
    EXPECT_EQ(SignPlace::resized(place, 0.3, {}), QRectF(0.56, 0.8, 0.3, 0.05775));
    EXPECT_EQ(SignPlace::resized(place, 0.6, {600, 300}), QRectF(0.4, 0.769, 0.6, 0.231));
    EXPECT_EQ(SignPlace::resized(place, 0.6, {100, 900}), QRectF(0.4, 0, 0.6, 1));
}

} // namespace parvalo
