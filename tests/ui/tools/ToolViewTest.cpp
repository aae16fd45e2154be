/*
 * Drives ToolView the way a user does: a test opens a screen in a test window, then clicks, types,
 * drags and presses keys on widgets found by name. It checks the texts shown, the ToolState behind
 * them, keyboard focus, announcements and the contents of the files made. Much of this arrives
 * after background work, so such checks wait, while an immediate check means that the change must
 * already have happened. Options and files last from one opening of a screen to the next within a
 * test.
 */
#include "ToolTest.h"

#include "model/OpCases.h"
#include "platform/pdf/Document.h"
#include "support/Clips.h"
#include "support/Paperwork.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/widgets/Dragging.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/tools/SignArea.h"
#include "ui/tools/SignPlace.h"
#include "ui/tools/ToolTexts.h"
#include "ui/tools/ToolView.h"

#include <QAccessible>

namespace parvalo {
namespace {

using S = ToolScreen;
using testing::ElementsAre;

class ToolJourney : public ToolTest {
protected:
    void open(ToolScreen screen, const QStringList& files = {})
    {
        // The callback stands in for the editor that “Add steps…” leads to, and notes the recipe
        // and the number of files handed over, such as “TIFF of 2”.
        view = window.present(new ToolView(screen, files, [this](const Recipe& recipe, const QStringList& handed) {
            edited = recipe.summary() + u" of "_s + QString::number(handed.size());
        }));
    }

    /// The files that it made.
    QStringList run(const QString& button)
    {
        // The label usually carries the file count, as in “Merge 2”, so a wrong count fails here
        // too. If the run doesn't finish, value() throws and ends the test.
        click(view, button);
        EXPECT_TRUE(comesToShow(view, u"Show in Finder"_s));
        return view->state().outcome.value().made;
    }

    TestWindow window;
    ScriptedDialogs dialogs;
    // Points to the view opened last, so a test has to call open before anything else uses it.
    ToolView* view = nullptr;
    QString edited;
};

} // namespace

TEST_F(ToolJourney, ChoosesFilesAsksForAFolderAndKeepsItsOptions)
{
    // The base class chose a fixed folder. Without that setting the view has to ask where to save.
    Settings::outputMode.remove();
    open(S::convertImages);
    EXPECT_FALSE(find(view, u"Convert"_s)->isEnabled());
    // The answer is lined up before the key press, because the panel takes it as it opens.
    dialogs.willChoose({photo(u"coffee")});
    press(view, u"⌘O"_s);
    EXPECT_EQ(dialogs.panels.last().types, Job(Job::image).types());
    // The drop is accepted for the photo although the text file beside it is refused with a
    // message.
    EXPECT_TRUE(dropFiles(find(view, u"Work area"_s), {photo(u"grass"), scratch.write(u"a.txt"_s)}));
    EXPECT_TRUE(comesToShow(view, u"Only images can go here."_s));

    // Quality belongs to the format chosen at first and goes away with TIFF.
    EXPECT_TRUE(comesToShow(view, u"Quality 82%"_s));
    click(view, u"TIFF"_s);
    EXPECT_FALSE(shows(view, u"Quality 82%"_s));
    click(view, u"Convert 2"_s); // The panel is cancelled.
    EXPECT_EQ(dialogs.panels.last().prompt, u"Save here"_s);
    // Giving up the folder panel must not start a job.
    EXPECT_FALSE(view->state().activeJob());

    dialogs.willChoose({results});
    press(view, u"⌘Return"_s);
    EXPECT_TRUE(comesToShow(view, u"2 files in a new folder. Originals unchanged."_s));
    press(view, u"Escape"_s);
    EXPECT_EQ(Sheet::topmost(&window), nullptr);

    // Opened without files, the screen brings back the two images, their finished run and the
    // choice of TIFF.
    open(S::convertImages);
    EXPECT_TRUE(comesToShow(view, u"Run again"_s));
    click(view, u"Add steps…"_s);
    EXPECT_EQ(edited, u"TIFF of 2"_s);
}

TEST_F(ToolJourney, TheEndOfARunIsAnnouncedAndAFinishedOneLeadsToItsResults)
{
    const QString picture = scratch.file(u"gone.png"_s);
    // A copy is used because it is deleted once the view holds it, which makes the run fail for
    // that one file.
    Files::copy(photo(u"coffee"), picture);
    open(S::convertImages, {photo(u"grass"), picture});
    Files::remove(picture);
    // Made just before the key press, so that it hears this run alone. The same holds for the two
    // below.
    const Announcements failing;
    press(view, u"⌘Return"_s);
    ASSERT_TRUE(queueEmpties());
    settle();
    ASSERT_EQ(failing.heard.size(), 1);
    EXPECT_TRUE(failing.heard[0].contains(u"gone.png"_s)) << failing.heard[0];

    // Thirty seconds of video keep the job busy long enough to be cancelled midway.
    open(S::compressVideo, {makeClip(scratch.file(u"long.mp4"_s), {.seconds = 30})});
    const Announcements cancelling;
    press(view, u"⌘Return"_s);
    // Its spinner reads as a progress bar that holds how much is done, none of the one file yet.
    auto* working = find(view, u"Cancel"_s)->parentWidget()->findChild<Spinner*>();
    ASSERT_TRUE(working);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(working)->text(QAccessible::Value), u"0"_s);
    find(view, u"Cancel"_s)->setFocus();
    press(view, u"Space"_s);
    ASSERT_TRUE(queueEmpties());
    settle();
    // Comparing the whole list also proves that the end was announced once and nothing else was.
    EXPECT_EQ(cancelling.heard, QStringList{view->state().message});
    // On the button that starts it again, not on Back, which a second Return would press.
    EXPECT_EQ(focusedName(view), ToolTexts::runLabel(view->state()));

    open(S::convertImages, {photo(u"grass")});
    const Announcements finishing;
    press(view, u"⌘Return"_s);
    ASSERT_TRUE(comesToShow(view, u"Show in Finder"_s));
    EXPECT_EQ(finishing.heard, QStringList{ToolTexts::savedLine(view->state())});
    EXPECT_EQ(focusedName(view), u"Show in Finder"_s);
}

TEST_F(ToolJourney, OpensWithTheKeyboardOnASheetThatSaysItsName)
{
    for (const ToolScreen screen : {S::resizeImages, S::signPDF}) {
        open(screen, {photo(u"grass")});
        EXPECT_EQ(focusedName(view), screen.title());
        // Closes the sheet, so the next screen starts from a window without one.
        press(view, u"Escape"_s);
    }
}

TEST_F(ToolJourney, ChosenFilesTakeTheKeyboardToTheWorkArea)
{
    const struct {
        ToolScreen screen;
        QString file;
        // The name that has the focus after files are chosen; the next field is the one that has
        // it after Clear.
        QString first;
        QString chooser;
    } cases[] = {{S::convertImages, photo(u"grass"), u"Files or comparison"_s, u"Choose images…"_s},
                 {S::mergePDFs, scratch.write(u"a.pdf"_s, reportPdf(2)), Labels::add, u"Choose PDFs…"_s}};
    for (const auto& [screen, file, first, chooser] : cases) {
        open(screen);
        dialogs.willChoose({file});
        press(view, u"⌘O"_s);
        settle();
        EXPECT_EQ(focusedName(view), first) << screen.title();
        // Clear leaves the keyboard on the way to choose files again, not on Back, which a second Return would press.
        find(view, Labels::clear)->setFocus();
        press(view, u"Space"_s);
        EXPECT_EQ(focusedName(view), chooser) << screen.title();
        press(view, u"Escape"_s);
    }
}

TEST_F(ToolJourney, TheChosenFormatReadsCheckedAndTrimHandlesAreSliders)
{
    open(S::convertImages, {photo(u"grass")});
    // Reads the state that assistive tools get, not the look of the button. Other buttons can be
    // checked too, so a name counts only if it equals the label of a format.
    const auto checkedFormats = [&] {
        QStringList which;
        for (Button* button : view->findChildren<Button*>()) {
            QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(button);
            const QString name = chip->text(QAccessible::Name);
            if (chip->state().checked && std::ranges::count(ToolOptions::formats(), name, ToolOptions::formatLabel))
                which.append(name);
        }
        return which;
    };
    EXPECT_EQ(checkedFormats(), QStringList{u"JPEG"_s});
    pressAccessibly(view, u"TIFF"_s);
    EXPECT_EQ(checkedFormats(), QStringList{u"TIFF"_s});
    // The formats are one stop of the Tab key, at the chosen one, and the arrow keys go through the rest.
    QList<QWidget*> formats;
    QWidget* chosen = nullptr;
    for (Button* button : view->findChildren<Button*>()) {
        QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(button);
        // Hidden buttons are left out, since the number found is compared with the number of
        // formats.
        if (button->isVisible() && chip->state().checkable
            && std::ranges::count(ToolOptions::formats(), chip->text(QAccessible::Name), ToolOptions::formatLabel)) {
            formats.append(button);
            chosen = chip->state().checked ? button : chosen;
        }
    }
    ASSERT_EQ(formats.size(), ToolOptions::formats().size());
    ASSERT_TRUE(chosen);
    chosen->setFocus();
    // One Tab must leave the whole group, and going back must land on the checked format, not on
    // the first or last.
    press(view, u"Tab"_s);
    EXPECT_FALSE(formats.contains(view->window()->focusWidget())) << focusedName(view).toStdString();
    press(view, u"⇧Tab"_s);
    EXPECT_EQ(view->window()->focusWidget(), chosen);
    press(view, u"Right"_s);
    EXPECT_TRUE(formats.contains(view->window()->focusWidget()) && view->window()->focusWidget() != chosen);
    press(view, u"Escape"_s);

    open(S::trimAudio, {makeSpeech(scratch.file(u"a.m4a"_s), 2)});
    // The handles can be relied on once the recording has loaded, which the enabled play button
    // shows.
    ASSERT_TRUE(eventually([&] { return find(view, u"Play from start"_s)->isEnabled(); }));
    QAccessibleInterface* end = QAccessible::queryAccessibleInterface(find(view, u"End"_s));
    ASSERT_TRUE(end->valueInterface());
    EXPECT_EQ(end->role(), QAccessible::Slider);
    // The end handle starts at its maximum, the end of the recording.
    EXPECT_EQ(end->valueInterface()->maximumValue().toDouble(), view->state().options.trimEnd);
    // Values set from outside snap to whole seconds as well: 1.6 becomes 2, which is read out as
    // 0:02.
    end->valueInterface()->setCurrentValue(1.6);
    EXPECT_EQ(view->state().options.trimEnd, 2);
    EXPECT_EQ(end->text(QAccessible::Value), u"0:02"_s);
    EXPECT_TRUE(comesToShow(view, u"0:00 to 0:02, 2 sec. Drag the handles."_s));
}

TEST_F(ToolJourney, OptionsComeAndGoWithTheirConditions)
{
    open(S::compressVideo);
    click(find<Toggle>(view, u"Fit under a size"_s));
    // Removing the sound can't be chosen while a size limit is in force.
    EXPECT_FALSE(find<Toggle>(view, u"Remove sound"_s)->isEnabled());
    // The step depends on the direction at 20: decreasing goes from 25 to 20, but increasing from
    // there gives 21, not 25.
    for (const auto& [button, size] :
         {std::pair("Increase", 30), {"Decrease", 25}, {"Decrease", 20}, {"Increase", 21}}) {
        click(view, QString::fromUtf8(button));
        EXPECT_TRUE(comesToShow(view, u"Never larger than %1 MB, and small videos stay small."_s.arg(size)));
    }

    open(S::convertImages);
    // These are the edges of the ranges: 90 and up is near original, 75 to 89 balanced, and 74
    // already smaller.
    const std::pair<int, const char*> notes[] = {
        {89, "Balanced."}, {90, "Near original."}, {75, "Balanced."}, {74, "Smaller files."}};
    for (const auto& [quality, note] : notes) {
        view->state().change([quality](ToolOptions& options) { options.imageQuality = quality; });
        EXPECT_TRUE(comesToShow(view, QString::fromUtf8(note))) << quality;
    }
    // Whole texts of three or four capitals are the format labels, so this checks both their
    // number and their order.
    const QStringList labels = texts(view).filter(QRegularExpression(u"^[A-Z]{3,4}$"_s));
    EXPECT_EQ(labels,
              (QStringList{u"JPEG"_s, u"PNG"_s, u"WEBP"_s, u"AVIF"_s, u"HEIC"_s, u"TIFF"_s, u"GIF"_s, u"BMP"_s}));

    open(S::transcribe);
    EXPECT_TRUE(comesToShow(view, u"Summary"_s));
    // The open view has to react to the setting, without being opened again.
    Settings::aiVisible.set(false);
    EXPECT_TRUE(eventually([&] { return !shows(view, u"Summary"_s); }));
}

TEST_F(ToolJourney, PdfOptionsShowWhatTheirSwitchesAndFilesCallFor)
{
    // The switch and the field are both called “Password”, so the name alone isn't enough and the
    // widget's type decides.
    const auto showsField = [&](const QString& name) {
        return std::ranges::any_of(findAll(view, name),
                                   [](QWidget* widget) { return dynamic_cast<TextField*>(widget); });
    };
    open(S::mergePDFs);
    EXPECT_FALSE(showsField(u"Password"_s));
    click(find<Toggle>(view, u"Password"_s));
    EXPECT_TRUE(comesToShow(view, u"Needed to open the PDF. It isn’t saved anywhere."_s));
    type(view, u"Password"_s, u"tern"_s);
    click(find<Toggle>(view, u"Password"_s));
    EXPECT_FALSE(showsField(u"Password"_s));
    EXPECT_TRUE(comesToShow(view, u"Lock the merged PDF."_s));
    // Switching protection off hides the field but keeps what was typed.
    EXPECT_EQ(view->state().password, u"tern"_s);

    const QString report = scratch.write(u"a.pdf"_s, reportPdf(3));
    open(S::organisePDF, {report});
    // Removing a page uses a picker of single pages, not the text field for ranges.
    pick(view, u"Do this"_s, u"Remove a page"_s);
    EXPECT_TRUE(comesToShow(view, u"Page 1"_s));
    EXPECT_FALSE(showsField(u"Pages"_s));
    pick(view, u"Do this"_s, u"Reverse order"_s);
    EXPECT_FALSE(shows(view, u"Page 1"_s));
    EXPECT_FALSE(showsField(u"Pages"_s));
    EXPECT_FALSE(shows(view, u"The same change applies to each PDF."_s));
    // The note appears only once there is more than one PDF for the change to apply to.
    view->state().add(QStringList{scratch.write(u"b.pdf"_s, reportPdf(1))});
    EXPECT_TRUE(comesToShow(view, u"The same change applies to each PDF."_s));

    // The pages offered, with the chosen one first.
    const auto pagesOffered = [&] {
        const auto* picker = find<Picker>(view, u"Page"_s);
        // The current title comes first and then the full list, so the chosen title occurs twice
        // in each expected value.
        QStringList titles{picker->currentText()};
        for (int index = 0; index < picker->count(); ++index)
            titles.append(picker->itemText(index));
        return titles;
    };
    struct Case {
        QStringList files;
        qint64 page;
        QStringList offered;
    };
    // Has a PDF header but no pages, so it must be offered the same choices as no file at all.
    const QString broken = scratch.write(u"broken.pdf"_s, "%PDF-1.7 nothing");
    // Page 0 stands for the last page. Without a page count the list still reaches as far as the
    // chosen page, so 3 offers pages 1 to 3. When the file has fewer pages than that, as the
    // one-page PDF does, the choice reads “Last page”.
    const Case cases[] = {
        {{}, 0, {u"Last page"_s, u"Last page"_s, u"Page 1"_s}},
        {{report}, 0, {u"Last page"_s, u"Last page"_s, u"Page 1"_s, u"Page 2"_s, u"Page 3"_s}},
        {{broken}, 0, {u"Last page"_s, u"Last page"_s, u"Page 1"_s}},
        {{}, 3, {u"Page 3"_s, u"Last page"_s, u"Page 1"_s, u"Page 2"_s, u"Page 3"_s}},
        {{report}, 2, {u"Page 2"_s, u"Last page"_s, u"Page 1"_s, u"Page 2"_s, u"Page 3"_s}},
        {{scratch.write(u"one page.pdf"_s, reportPdf(1))}, 3, {u"Last page"_s, u"Last page"_s, u"Page 1"_s}},
    };
    for (const auto& [files, page, offered] : cases) {
        open(S::signPDF, files);
        view->state().change([page](ToolOptions& options) { options.signPage = page; });
        EXPECT_TRUE(eventually([&] { return pagesOffered() == offered; })) << pagesOffered().join(u", ");
    }
}

TEST_F(ToolJourney, FormAndScanOptionsFollowTheirFields)
{
    open(S::fillForm);
    EXPECT_TRUE(comesToShow(view, u"0 fields found."_s));
    view->state().add(QStringList{scratch.write(u"a.pdf"_s, formPdf())});
    ASSERT_TRUE(comesToShow(view, u"3 fields found."_s));
    // There is nothing to clear until a field is answered, and clearing brings the button back to
    // this state.
    EXPECT_FALSE(find(view, u"Clear answers"_s)->isEnabled());
    ASSERT_TRUE(comesToShow(view, u"Full name"_s));
    type(view, u"Full name"_s, u"Zoë Ng"_s);
    click(view, u"Clear answers"_s);
    EXPECT_FALSE(find(view, u"Clear answers"_s)->isEnabled());

    open(S::scanDocument);
    // Moves the switch off its initial setting, so the last check can tell a kept choice from a
    // reset one.
    click(find<Toggle>(view, u"Searchable"_s));
    const bool searchable = find<Toggle>(view, u"Searchable"_s)->isOn();
    click(view, u"Images"_s);
    EXPECT_FALSE(shows(view, u"Searchable"_s));
    click(view, u"One PDF"_s);
    EXPECT_EQ(find<Toggle>(view, u"Searchable"_s)->isOn(), searchable);
}

TEST_F(ToolJourney, WorkAreasSayWhatBecomesOfEachFile)
{
    using Change = std::function<void(ToolOptions&)>;
    // The content isn't an image: the labels have to come from the file's name and the chosen
    // format.
    const QString heic = scratch.write(u"photo.heic"_s, "x");
    const QString onePage = scratch.write(u"one.pdf"_s, reportPdf(1));
    const QString threePages = scratch.write(u"three.pdf"_s, reportPdf(3));
    // Each row gives a screen, a change to its options, its files and the texts that must then
    // appear. Blank pages are unknown before the run, so page 3 is still shown there. The last row
    // has two terms that differ only in case, and its matches lie on two of the three pages.
    const struct {
        ToolScreen screen;
        Change options;
        QStringList files;
        QStringList shown;
    } cases[] = {
        {S::convertImages, [](ToolOptions& options) { options.format = Op::webp; }, {heic}, {u"HEIC"_s, u"WEBP"_s}},
        {S::convertImages, [](ToolOptions& options) { options.format = Op::jpeg; }, {heic}, {u"HEIC"_s, u"JPG"_s}},
        {S::removeBackground, [](ToolOptions&) {}, {heic}, {u"HEIC"_s, u"PNG"_s}},
        {S::organisePDF,
         [](ToolOptions& options) { options.pageAction = ToolOptions::PageAction::blank; },
         {threePages},
         {u"Blank pages are found when it runs."_s, u"Page 3"_s}},
        {S::redactPDF, [](ToolOptions& options) { options.terms = u"zebra"_s; }, {threePages}, {u"No matches"_s}},
        {S::redactPDF,
         [](ToolOptions& options) { options.terms = u"page 1, page 3, PAGE 3"_s; },
         {threePages},
         {u"3 on 2 pages"_s}},
    };
    for (const auto& [screen, options, files, shown] : cases) {
        open(screen, files);
        view->state().change(options);
        for (const QString& text : shown)
            EXPECT_TRUE(comesToShow(view, text)) << screen.rawValue();
    }

    open(S::mergePDFs, {onePage, threePages});
    const auto details = [&] { return texts(view).filter(u" pages · "_s); };
    // Page counts arrive separately, so both must be in before the first can be taken as that of
    // the first file.
    ASSERT_TRUE(eventually([&] { return details().size() == 2; }));
    EXPECT_TRUE(details().first().startsWith(u"1 pages · "_s)) << details().first();
}

TEST_F(ToolJourney, RenamesAsTheTableSays)
{
    open(S::batchRename, {scratch.write(u"IMG_1.jpg"_s), scratch.write(u"notes.txt"_s)});
    type(view, u"Find"_s, u"IMG"_s);
    type(view, u"Replace with"_s, u"Trip"_s);
    EXPECT_TRUE(comesToShow(view, u"Trip_1.jpg"_s));
    EXPECT_TRUE(comesToShow(view, u"1 changing"_s));
    // The button counts both files although one name changes, and the folder gets the unchanged
    // notes.txt as well.
    EXPECT_THAT(contentsOf(Path::parent(run(u"Rename 2"_s).first())), ElementsAre(u"Trip_1.jpg"_s, u"notes.txt"_s));
}

TEST_F(ToolJourney, MergesInTheOrderOfTheList)
{
    QStringList files;
    for (const char* name : {"A", "B", "C"})
        files.append(scratch.write(QString::fromUtf8(name) + u".pdf"_s, pdfSaying({name})));
    open(S::mergePDFs, files);
    EXPECT_FALSE(findAll(view, u"Move up"_s).last()->isEnabled());
    // From A, B, C this removes A, and moving B down then leaves C, B, the order expected in the
    // merged PDF.
    click(view, u"Remove"_s);
    click(view, u"Move down"_s);
    EXPECT_THAT(pdfPageTexts(run(u"Merge 2"_s).first()), ElementsAre(u"C"_s, u"B"_s));
    click(view, u"Clear"_s);
    EXPECT_TRUE(comesToShow(view, u"Drop PDFs here"_s));
}

TEST_F(ToolJourney, PageGridFollowsTheOptionsWithoutOpeningTheFileAgain)
{
    const QString file = scratch.write(u"a.pdf"_s, reportPdf(300));
    open(S::organisePDF, {file});
    ASSERT_TRUE(comesToShow(view, u"Result: 3 of 300 pages, in this order"_s));
    // From here on the grid can work only with what it has already read, so reading the file again
    // would show up as a failure.
    Files::remove(file);
    pick(view, u"Do this"_s, u"Reverse order"_s);
    EXPECT_TRUE(comesToShow(view, u"300 → 300 pages"_s));
    // The first place now holds what was page 300.
    EXPECT_TRUE(comesToShow(view, u"1 · p300"_s));
    EXPECT_FALSE(shows(view, u"300 · p1"_s)); // Cells are made as they come into view.
}

TEST_F(ToolJourney, SignsWhereTheSignatureWasDraggedOnATurnedPage)
{
    open(S::signPDF, {scratch.write(u"a.pdf"_s, testPdf({{"", ""}, {"", "/Rotate 90"}}))});
    // The last page is the one offered, and it is the turned one.
    ASSERT_TRUE(comesToShow(view, u"Page 2 of 2 · drag the signature into place"_s));
    drag(find(view, u"Signature"_s), {{20, 30}, {220, 30}, {220, 80}, {20, 80}});
    auto* area = find<SignArea>(view, u"Signature on the page"_s);
    const QRect page = area->pageFrame();
    // The turned page is shown upright as a reader sees it, taller than it is wide.
    EXPECT_GT(page.height(), page.width());

    // Aims far beyond the lower left corner. The place is a fraction of the page and is kept
    // inside it: with a height of 0.07 the top can't go below 1 − 0.07 = 0.93.
    drag(area, {area->signatureFrame().center().toPoint(), {-50, 5000}});
    EXPECT_EQ(view->state().options.signPlace, QRectF(0, 0.93, 0.3, 0.07));
    // Holding the signature by its centre puts that centre a quarter of the way across and down
    // the page.
    drag(area,
         {area->signatureFrame().center().toPoint(), page.topLeft() + QPoint(page.width() / 4, page.height() / 4)});

    // Pages count from 0 here, so this is the second. At scale 1 it measures 300 by 400, which
    // puts the centre of the ink near (75, 100).
    const QImage result = Pdf::Document::open(run(u"Sign 1"_s).first())->page(1)->render(1);
    const QRect ink = areaWhere(result, [](const QColor& colour) { return colour.lightness() < 200; });
    EXPECT_LT(QLineF(ink.center(), QPointF(300 / 4, 400 / 4)).length(), 3);
}

TEST_F(ToolJourney, SignaturePageStaysInViewWhileItIsRenderedForANewSize)
{
    open(S::signPDF, {scratch.write(u"a.pdf"_s, reportPdf(1))});
    auto* area = find<SignArea>(view, u"Signature on the page"_s);
    const auto showsText = [&] {
        const QRect page = area->pageFrame();
        // Takes just the upper half of the page and looks for dark pixels, which a blank page
        // wouldn't have.
        const QImage above = area->grab(page.adjusted(0, 0, 0, -page.height() / 2)).toImage();
        return !areaWhere(above, [](const QColor& colour) { return colour.lightness() < 100; }).isEmpty();
    };
    ASSERT_TRUE(eventually(showsText));
    area->resize(area->size() - QSize(40, 40)); // Painted before the new rendering can arrive.
    // Checked at once and not with eventually, because waiting would let the new rendering arrive
    // and hide a moment without text.
    EXPECT_TRUE(showsText());
}

TEST_F(ToolJourney, KeepsTheSignaturePlaceholderInsideItsBox)
{
    open(S::signPDF, {scratch.write(u"a.pdf"_s, testPdf({{"", ""}}))});
    ASSERT_TRUE(comesToShow(view, u"Page 1 of 1 · drag the signature into place"_s));
    // The smallest box that the Size slider gives.
    view->state().change(
        [](ToolOptions& options) { options.signPlace = SignPlace::resized(options.signPlace, 0.12, {}); });
    auto* area = find<SignArea>(view, u"Signature on the page"_s);
    const QImage picture = area->grab().toImage();
    // Picks out the placeholder by colour: a pixel counts when its blue exceeds its red by more
    // than 60.
    const QRect blue = areaWhere(picture, [](const QColor& colour) { return colour.blue() > colour.red() + 60; });
    ASSERT_FALSE(blue.isEmpty());
    // The frame has fractional edges and the picture whole pixels, so one pixel is allowed on each
    // side.
    EXPECT_TRUE(area->signatureFrame().adjusted(-1, -1, 1, 1).contains(blue));
}

TEST_F(ToolJourney, FillsAndFlattensAForm)
{
    open(S::fillForm, {scratch.write(u"a.pdf"_s, formPdf())});
    ASSERT_TRUE(comesToShow(view, u"3 fields found."_s));
    pick(view, u"Country"_s, u"Germany"_s);
    click(view, u"Clear answers"_s);
    // Clearing returns to the value that the form itself holds, not to an empty choice.
    EXPECT_EQ(find<Picker>(view, u"Country"_s)->currentText(), u"France"_s);

    type(view, u"Full name"_s, u"Zoë Ng"_s);
    click(find<Toggle>(view, u"Newsletter"_s));
    // The name and the newsletter count. The country doesn't, since its answer was cleared.
    EXPECT_TRUE(comesToShow(view, u"2 answers"_s));
    const QString filled = run(u"Fill 1"_s).first();
    EXPECT_TRUE(pdfPageTexts(filled).first().contains(u"Zoë Ng"));
    // The answers have become part of the page, so no field is left to edit.
    EXPECT_TRUE(PDFForms::fields(*Pdf::Document::open(filled)).isEmpty());
}

TEST_F(ToolJourney, TrimsWhereTheHandlesShow)
{
    // Each second is brighter than the one before.
    const QStringList steps{"-vf", "geq=20+20*floor(T):128:128"};
    const QString clip = makeClip(scratch.file(u"a.mp4"_s), {.seconds = 10, .sound = {}, .options = steps});
    open(S::trimVideo, {clip});
    ASSERT_TRUE(comesToShow(view, u"0:10 of 0:10"_s));
    QWidget* start = find(view, u"Start"_s);
    QWidget* end = find(view, u"End"_s);
    // The handles stand at 0 and 10 seconds, so a tenth of their distance is one second in pixels.
    const int second = (end->x() - start->x()) / 10;
    // 2.7 seconds to the right snaps to 3. The end goes back 3 seconds to 7, and the Left key,
    // which acts on the handle dragged last, takes it to 6.
    drag(start, {{7, 30}, {7 + second * 27 / 10, 30}});
    drag(end, {{7, 30}, {7 - second * 3, 30}});
    press(view, u"Left"_s);
    EXPECT_TRUE(comesToShow(view, u"0:03 to 0:06, 3 sec. Drag the handles."_s));

    const QString cut = run(u"Trim 1"_s).first();
    EXPECT_NEAR(probed(cut, u"format=duration"_s).toDouble(), 3, 0.05);
    // 3.5 lies in the middle of the step that begins at 3. Neighbouring steps differ by 20 in
    // brightness, so a tolerance of 6 allows for encoding but not for a cut that is a second off.
    EXPECT_NEAR(frameOf(cut, 0).pixelColor(9, 9).red(), frameOf(clip, 3.5).pixelColor(9, 9).red(), 6);
}

TEST_F(ToolJourney, AnUnsteadyClickLeavesATrimHandleWhereItIs)
{
    open(S::trimAudio, {makeSpeech(scratch.file(u"a.m4a"_s), 2)});
    ASSERT_TRUE(eventually([&] { return find(view, u"Play from start"_s)->isEnabled(); }));
    // 2.4 isn't a whole second, so a real drag would snap it. A movement of 3 pixels has to count
    // as a click and leave it alone.
    view->state().change([](ToolOptions& options) { options.trimEnd = 2.4; });
    drag(find(view, u"End"_s), {{7, 30}, {4, 30}});
    EXPECT_EQ(view->state().options.trimEnd, 2.4);
}

TEST_F(ToolJourney, ShowsTheTextsAndCopiesThemWhole)
{
    open(S::extractText, {scratch.write(u"a.pdf"_s, reportPdf(12))});
    const QString text = Files::readText(run(u"Extract from 1"_s).first());
    ASSERT_TRUE(comesToShow(view, u"Copy"_s));
    click(view, u"Copy"_s);
    // Makes sure that the text is long, so that copying just a part of it would be noticed.
    EXPECT_GT(text.size(), 4000);
    EXPECT_EQ(Clipboard::text(), text);
}

TEST_F(ToolJourney, ComparisonFollowsTheOptionsAndTheFiles)
{
    const auto estimates = [&](const QString& files) {
        return eventually([&] { return !texts(view).filter(files).isEmpty(); });
    };
    open(S::resizeImages, {photo(u"coffee"), photo(u"grass")});
    click(view, u"Compare"_s);
    type(view, u"Size"_s, u"0"_s);
    // A size of 0 gives no picture to compare, and the view has to say so and recover with the
    // next valid size.
    EXPECT_TRUE(comesToShow(view, u"No preview"_s));
    type(view, u"Size"_s, u"300"_s);
    // Halving 600 to 300 takes the height from 400 to 200, so the proportions are kept.
    ASSERT_TRUE(estimates(u"600 × 400 → 300 × 200"_s));

    const auto comparison = [&] { return texts(find(view, u"Work area"_s)).last(); };
    const QString before = comparison();
    // The text must change although no option did, because the set of files is different.
    view->state().add(QStringList{photo(u"astronaut")});
    EXPECT_TRUE(eventually([&] { return comparison() != before; }));
}

TEST_F(ToolJourney, ImportsAPhotoFromAPhone)
{
    open(S::scanDocument);
    // Two pictures are lined up as the answer, and each becomes a page of the scan.
    dialogs.willChoose({photo(u"grass"), photo(u"coffee")});
    click(view, u"Take a photo with iPhone…"_s);
    chooseMenuItem(u"Import from iPhone or iPad"_s);
    EXPECT_TRUE(comesToShow(view, u"2 pages → 1 PDF"_s));
    // The imported file gets a name of its own and isn't listed under that of the chosen picture.
    EXPECT_TRUE(Path::name(view->state().files.first()).startsWith(u"Photo "));
}

} // namespace parvalo
