/*
 * Drives the workflow editor through its window: editing steps, refining them in words, listing
 * files, previewing, running and cancelling. The fixture presents an Editor for a given recipe,
 * acts by visible names and shortcuts, and reads EditorState for what is not on screen. Previews,
 * refinements and runs can finish later than the key or click that starts them, so tests wait with
 * rests() or comesToShow() before they read results. Folder choices and alert answers are scripted
 * before the step that asks for them. Two tests outside the fixture check Recipes::livePreview and
 * EditorTexts::hint without a window.
 */
#include "ui/editor/Editor.h"

#include "engine/ExportRecord.h"
#include "entry/Entry.h"
#include "model/OpCases.h"
#include "planning/AIStatus.h"
#include "planning/Planner.h"
#include "platform/base/Uuid.h"
#include "support/Clips.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/ScriptedProvider.h"
#include "support/widgets/Widgets.h"
#include "ui/editor/EditorState.h"
#include "ui/editor/EditorTexts.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Kit.h"
#include "ui/kit/TextEditor.h"

#include <QDir>
#include <QTest>

namespace parvalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Editing : public testing::Test {
protected:
    Editing() { Entry::fillApplicationHooks(); }

    // Called again, it presents a second editor, and editor and state() then mean the new one.
    void open(Job job, const QList<Step>& steps, const QStringList& files = {})
    {
        editor = window.present(new Editor({workflow(job, steps), false, files}, {}));
    }

    const EditorState& state() const { return editor->state(); }
    // Waits for previews as well as for runs and refinements, and is false if they do not end in
    // time.
    bool rests() const
    {
        return eventually([&] { return !state().busy() && !state().refreshing(); });
    }
    bool isEnabled(const QString& name) const { return find<Button>(&window, name)->isEnabled(); }
    QString steps() const { return state().recipe.summary(); }
    QString result() const { return find<TextEditor>(&window, u"Workflow result"_s)->text(); }

    // The folder must be scripted before the shortcut makes the editor ask for one.
    void run()
    {
        dialogs.willChoose({destination.path()});
        press(&window, u"⌘Return"_s);
    }

    const Scratch scratch;
    const Scratch destination;
    ScriptedDialogs dialogs;
    TestWindow window;
    QPointer<Editor> editor;
};

TEST(LivePreview, WaitsToBeAskedForAnExpressionButFollowsAPlainTextStep)
{
    for (const Op op : Op::allCases()) {
        if (op.tool().rule == Tool::TextRule::expression) {
            EXPECT_FALSE(Recipes::livePreview(Recipe(u"T"_s, *op.tool().jobs.begin(), {op}))) << op.rawValue();
        }
    }
    EXPECT_TRUE(Recipes::livePreview(Recipe(u"T"_s, Job::text, {Op::trim})));
    EXPECT_TRUE(Recipes::livePreview(Recipe(u"T"_s, Job::csv, {Op::fields})));
}

TEST_F(Editing, StepsAreAddedMovedDraggedAndRemovedAndEachCanBeUndone)
{
    open(Job::image, {Step(Op::flip), Step(Op::sepia), Step(Op::png)});
    QStringList history{steps()};
    // Notes each state after checking it, starting from the three given steps, so that undo can be
    // compared backwards.
    const auto expectSteps = [&](const QString& summary) {
        EXPECT_EQ(steps(), summary);
        history.append(summary);
    };
    click(&window, u"Add step"_s);
    type(&window, u"Search steps"_s, u"zzz"_s);
    // With no match Return adds nothing, and the search stays open for the next word.
    press(&window, u"Return"_s);
    EXPECT_TRUE(comesToShow(&window, u"No matching steps"_s));
    type(&window, u"Search steps"_s, u"greyscale"_s);
    const Announcements announcements;
    press(&window, u"Return"_s);
    // Greyscale goes in before the PNG step and not at the end, hence step 3 of 4.
    expectSteps(u"Mirror → Sepia → Greyscale → PNG"_s);
    EXPECT_EQ(announcements.heard, QStringList{u"Added Greyscale, step 3 of 4"_s});

    click(find(&window, u"Mirror step"_s), u"Move step down"_s);
    expectSteps(u"Sepia → Mirror → Greyscale → PNG"_s);
    const QString sepia = Uuid::text(state().recipe.pipeline[0].id);
    // A step dropped on itself, or an id in lower case, is refused. Dropped on a later step it
    // lands behind that one: Sepia goes from place 1 to place 4.
    EXPECT_FALSE(dropText(find(&window, u"Sepia step"_s), sepia));
    EXPECT_FALSE(dropText(find(&window, u"PNG step"_s), sepia.toLower()));
    EXPECT_TRUE(dropText(find(&window, u"PNG step"_s), sepia));
    expectSteps(u"Mirror → Greyscale → PNG → Sepia"_s);
    // A picture step after the PNG step is an issue, which shows on that step and blocks saving.
    EXPECT_TRUE(comesToShow(find(&window, u"Sepia step"_s), state().issue().value()));
    EXPECT_FALSE(isEnabled(u"Save as new"_s));
    click(find(&window, u"Sepia step"_s), u"Remove step"_s);
    expectSteps(u"Mirror → Greyscale → PNG"_s);

    // Both wishes go in as one entry, so the first undo below brings back the whole list from
    // before.
    type(&window, u"Refine workflow"_s, u"800 px and switch to WebP"_s);
    press(&window, u"Return"_s);
    ASSERT_TRUE(rests());
    EXPECT_TRUE(state().recipe.has(Op::webp) && state().recipe.number(Op::resize) == 800 && state().change.isEmpty());

    // Five undos: the refinement, the removal, the drag, the move and the addition. The last
    // leaves the three steps given to open().
    for (auto before = history.crbegin(); before != history.crend(); ++before) {
        press(&window, u"⌘Z"_s);
        EXPECT_EQ(steps(), *before);
    }
    press(&window, u"⇧⌘Z"_s);
    EXPECT_EQ(steps(), history[1]);
    // With the focus in the name field the shortcut is not for the steps, nor is it while the step
    // search is open, even without focus there.
    find(&window, u"Workflow name"_s)->setFocus();
    press(&window, u"⌘Z"_s);
    EXPECT_EQ(steps(), history[1]);
    click(&window, u"Add step"_s);
    find(&window, u"Search steps"_s)->clearFocus();
    press(&window, u"⌘Z"_s);
    EXPECT_EQ(steps(), history[1]);
}

TEST_F(Editing, TheKeyboardStaysWithTheMovedStepAndGoesToTheOneAfterARemovedStep)
{
    open(Job::image, {Step(Op::flip), Step(Op::sepia), Step(Op::png)});
    EXPECT_EQ(spokenSigns(&window), QStringList());
    // The same button names recur in each step, so the search starts from the step's own row.
    const auto control = [&](const QString& step, const QString& name) {
        return find(find(&window, step + u" step"_s), name);
    };
    // The rows build on each other, each starting from the summary of the one before. A step that
    // can move no further hands the focus to the opposite button: at the top, Sepia gets Move step
    // down. After a removal the focus goes to the same button of the next step, or of the previous
    // one when the last was removed.
    const struct {
        QString step;
        QString pressed;
        QString summary;
        QString focusedStep; ///< Empty for none left.
        QString focused;
    } cases[] = {
        {u"Sepia"_s, u"Move step up"_s, u"Sepia → Mirror → PNG"_s, u"Sepia"_s, u"Move step down"_s},
        {u"Sepia"_s, u"Move step down"_s, u"Mirror → Sepia → PNG"_s, u"Sepia"_s, u"Move step down"_s},
        {u"Sepia"_s, u"Move step down"_s, u"Mirror → PNG → Sepia"_s, u"Sepia"_s, u"Move step up"_s},
        {u"PNG"_s, u"Remove step"_s, u"Mirror → Sepia"_s, u"Sepia"_s, u"Remove step"_s},
        {u"Sepia"_s, u"Remove step"_s, u"Mirror"_s, u"Mirror"_s, u"Remove step"_s},
        {u"Mirror"_s, u"Remove step"_s, {}, {}, u"Add step"_s},
    };
    for (const auto& [step, pressed, summary, focusedStep, focused] : cases) {
        control(step, pressed)->setFocus();
        press(&window, u"Space"_s);
        EXPECT_EQ(steps(), summary);
        QWidget* expected = focusedStep.isEmpty() ? find(&window, focused) : control(focusedStep, focused);
        EXPECT_EQ(window.focusWidget(), expected) << pressed.toStdString() << " on " << step.toStdString()
                                                  << " left the keyboard on " << focusedName(&window).toStdString();
    }
}

TEST_F(Editing, ARefinementThatFailsOrIsCancelledKeepsTheWordsAndTheSteps)
{
    open(Job::text, {Step(Op::upper)});
    type(&window, u"Refine workflow"_s, u"make it sing"_s);
    click(&window, u"Apply"_s);
    ASSERT_TRUE(rests());
    EXPECT_FALSE(state().message.isEmpty());

    ScriptedModel model;
    // The reply never comes, which keeps the refinement going until Cancel.
    model.reply({.hangs = true});
    const AIStatus::InterfaceThread asInTheApplication;
    AIStatus::shared().refresh();
    type(&window, u"Refine workflow"_s, u"make it dance"_s);
    ASSERT_TRUE(comesToShow(&window, u"Apple Intelligence will interpret this when you apply."_s));
    click(&window, u"Apply"_s);
    // Escape must not stop the work: Revising… still shows, and Cancel ends it.
    press(&window, u"Escape"_s);
    ASSERT_TRUE(comesToShow(&window, u"Revising…"_s));
    click(&window, u"Cancel"_s);
    ASSERT_TRUE(rests());
    EXPECT_EQ(state().change, u"make it dance"_s);
    EXPECT_FALSE(state().edits.canUndo());
}

TEST_F(Editing, FilesAreListedOnceInOrderWithTheNamesTheyWillGet)
{
    const QString a = scratch.write(u"a.csv"_s, "x\n1");
    const QString b = scratch.write(u"b.csv"_s, "x\n2");
    open(Job::csv, {Step(Op::tsv)});
    click(&window, u"Files"_s);
    EXPECT_TRUE(dropFiles(find(&window, u"Input files"_s), {a, b, a}));
    EXPECT_TRUE(comesToShow(&window, u"2 files"_s) && shows(&window, u"→ b.tsv"_s));
    click(&window, u"Move file up"_s);
    EXPECT_THAT(state().files, ElementsAre(b, a));

    ASSERT_TRUE(rests());
    // The preview stays with a, which is second since the move. The one before it is b, whose cell
    // holds 2.
    click(&window, u"Preview previous file"_s);
    ASSERT_TRUE(rests());
    EXPECT_TRUE(comesToShow(&window, u"1 / 2"_s) && state().preview->text.contains(u'2'));
    // Removes b, the file in the preview, and the selection passes to a.
    click(&window, u"Remove file"_s);
    ASSERT_TRUE(rests());
    EXPECT_TRUE(state().selection == a && state().preview->text.contains(u'1'));

    // Combining gives one file for both, so no name may be promised for a alone.
    click(&window, u"Add step"_s);
    type(&window, u"Search steps"_s, u"Combine CSVs"_s);
    press(&window, u"Return"_s);
    EXPECT_THAT(texts(&window).filter(u"→ a"_s), IsEmpty());
}

TEST_F(Editing, ThePreviewFollowsTheLastEditUnlessItIsHidden)
{
    open(Job::image, {Step(Op::percent, 50), Step(Op::png)}, {savedPng(scratch, quarteredPicture({1000, 1000}))});
    ASSERT_TRUE(rests());
    QList<int> shownWidths;
    // Connected after the first preview, so that only those finished from here on are noted.
    QObject::connect(&state(), &EditorState::changed, &window, [&] {
        if (state().preview && !state().refreshing())
            shownWidths.append(state().preview->after.width());
    });
    // Thirty presses take 50 percent down to 20, which makes the 1000 pixels 200. A preview
    // finished in between would add a second width.
    for (int count = 0; count < 30; ++count)
        QTest::keyClick(find(&window, u"Scale by percent slider"_s), Qt::Key_Left);
    EXPECT_TRUE(state().preview && state().refreshing());
    ASSERT_TRUE(rests());
    EXPECT_THAT(shownWidths, ElementsAre(200));

    // Zero percent is no valid value, so the preview goes and no new one starts.
    type(&window, u"Scale by percent"_s, u"0"_s);
    EXPECT_FALSE(state().preview || state().refreshing());
    type(&window, u"Scale by percent"_s, u"10"_s);
    click(&window, u"Hide preview"_s);
    // Typed while hidden, so no preview may start until it is asked for again.
    type(&window, u"Scale by percent"_s, u"11"_s);
    EXPECT_FALSE(state().preview || state().refreshing());
    click(&window, u"Preview"_s);
    ASSERT_TRUE(rests());
    type(&window, u"Scale by percent"_s, u"12"_s);
    ASSERT_TRUE(rests());
    EXPECT_EQ(state().preview->after.width(), 120);
}

TEST_F(Editing, APreviewsFolderGoesWithThePreview)
{
    // Counts in the whole temporary folder, so a LocalPreview folder from elsewhere would upset
    // the test.
    const auto folders = [] { return QDir::temp().entryList({u"LocalPreview-*"_s}).size(); };
    open(Job::pdf, {Step(Op::reverse)}, {scratch.write(u"a.pdf"_s, pdfSaying({"One", "Two"}))});
    EXPECT_FALSE(state().refreshing());
    // Close comes last because it ends the editor.
    for (const QString& leaving : {u"Hide preview"_s, u"Close"_s}) {
        click(&window, u"Preview"_s);
        ASSERT_TRUE(comesToShow(&window, u"Page 1"_s));
        EXPECT_EQ(folders(), 1);
        click(&window, leaving);
        EXPECT_TRUE(eventually([&] { return folders() == 0; })) << leaving;
    }
}

TEST_F(Editing, ADocumentIsPreviewedAsItsResultAndNotAsItsMarkup)
{
    const QString letter = scratch.write(u"letter.rtf"_s, R"({\rtf1 Dear \b Ada\b0\par})");
    open(Job::document, {Step(Op::markdownText)}, {letter});
    click(&window, u"Preview"_s);
    ASSERT_TRUE(comesToShow(&window, u"Result"_s));
    EXPECT_EQ(find<TextEditor>(&window, u"Result"_s)->text().trimmed(), u"Dear **Ada**"_s);

    open(Job::document, {Step(Op::odt)}, {letter});
    click(&window, u"Preview"_s);
    // Looks in the new editor only, as the window was also given the first one.
    EXPECT_TRUE(comesToShow(editor, u"Page 1"_s));
}

TEST_F(Editing, AOneStepConversionRunsByItselfAndOthersWhenAsked)
{
    open(Job::text, {Step(Op::compact)});
    Clipboard::copy(QString());
    click(&window, u"Paste"_s);
    EXPECT_TRUE(comesToShow(&window, u"The clipboard has no text."_s));
    Clipboard::copy(uR"({"b": 1, "a": 2})"_s);
    click(&window, u"Paste"_s);
    ASSERT_TRUE(comesToShow(&window, u"Workflow result"_s));
    click(&window, u"Copy result"_s);
    EXPECT_EQ(Clipboard::text(), uR"({"a":2,"b":1})"_s);
    EXPECT_TRUE(comesToShow(&window, u"Copied"_s));
    // The message must go even when the pasted text equals the input already there, and the result
    // must stay.
    Clipboard::copy(QString());
    click(&window, u"Paste"_s);
    Clipboard::copy(find<TextEditor>(&window, u"Workflow input"_s)->text());
    click(&window, u"Paste"_s);
    EXPECT_TRUE(comesToShow(&window, u"Workflow result"_s) && !shows(&window, u"The clipboard has no text."_s));

    // About 90,000 characters: 30,000 times three, and four more. So long a text waits to be run.
    type(&window, u"Workflow input"_s, u"[%1 1]"_s.arg(u"1,\n"_s.repeated(30'000)));
    EXPECT_TRUE(comesToShow(&window, u"Run the workflow to see the result."_s));
    // A second step ends the automatic runs, even for input as short as [true].
    type(&window, u"Refine workflow"_s, u"add uppercase"_s);
    press(&window, u"Return"_s);
    ASSERT_TRUE(rests());
    type(&window, u"Workflow input"_s, u"[true]"_s);
    EXPECT_TRUE(comesToShow(&window, u"Run the workflow to see the result."_s));
    press(&window, u"⌘Return"_s);
    ASSERT_TRUE(comesToShow(&window, u"Workflow result"_s));
    EXPECT_EQ(result(), u"[TRUE]"_s);
    EXPECT_THAT(ExportRecord::stored(), IsEmpty());
}

TEST_F(Editing, ARunGivenNoFolderLeavesTheSheetAsItWas)
{
    open(Job::image, {Step(Op::percent, 50), Step(Op::png)}, {savedPng(scratch, quarteredPicture({100, 100}))});
    ASSERT_TRUE(rests());
    ASSERT_TRUE(state().preview);
    // No folder is scripted, so this panel gives none.
    click(&window, u"Run…"_s);
    EXPECT_TRUE(dialogs.hasShownPanels(1));
    EXPECT_TRUE(state().preview && !state().busy());

    run();
    ASSERT_TRUE(comesToShow(&window, u"Export complete"_s));
    click(&window, u"Run…"_s);
    EXPECT_TRUE(dialogs.hasShownPanels(3));
    EXPECT_TRUE(comesToShow(&window, u"Export complete"_s) && !state().output.isEmpty());
}

TEST_F(Editing, AProtectedPdfNeedsMatchingPasswords)
{
    open(Job::pdf, {Step(Op::protect)}, {scratch.write(u"a.pdf"_s, pdfSaying({"Secret"}))});
    EXPECT_FALSE(isEnabled(u"Run…"_s) || shows(&window, u"Preview"_s));
    type(&window, u"PDF password"_s, u"sesame"_s);
    EXPECT_TRUE(comesToShow(&window, u"Passwords must match."_s) && !isEnabled(u"Run…"_s));
    type(&window, u"Confirm password"_s, u"sesame"_s);

    // Leaving the panel without a folder must keep both passwords, as run() then uses them without
    // retyping. The field is empty once the export is done.
    click(&window, u"Run…"_s);
    EXPECT_EQ(dialogs.panels.value(0).prompt, u"Export here"_s);
    EXPECT_FALSE(state().busy());
    run();
    ASSERT_TRUE(comesToShow(&window, u"Export complete"_s));
    EXPECT_THAT(pdfPageTexts(Files::list(state().output).value(0), u"sesame"_s), ElementsAre(u"Secret"_s));
    EXPECT_EQ(find<TextField>(&window, u"PDF password"_s)->text(), QString());
}

TEST_F(Editing, AnAIStepWaitsForAKeyAndThenForConsent)
{
    // With a model on this Mac the step would need no key, and the issue below would not come up.
    ASSERT_FALSE(Planner::modelAvailable());
    const AIStatus::InterfaceThread asInTheApplication;
    open(Job::text, {Step(Op::summarise)}, {scratch.write(u"a.txt"_s, "A long story.")});
    EXPECT_EQ(state().issue(), u"Needs Apple Intelligence or your own AI key. Set it up in Settings → AI."_s);
    EXPECT_TRUE(comesToShow(&window, u"Set up AI"_s) && !isEnabled(u"Run…"_s));

    ScriptedProvider provider;
    provider.say(u"Short."_s);
    ASSERT_TRUE(comesToShow(&window, u"Summarise: sends content to claude"_s));
    // No answer is scripted here, nor for Run workflow below, so neither alert gives consent and
    // no request is sent.
    click(&window, u"Run…"_s);
    click(&window, u"Paste or type"_s);
    EXPECT_TRUE(comesToShow(&window, u"Sends content to Claude · No entry in History"_s));
    type(&window, u"Workflow input"_s, u"Private."_s);
    click(&window, u"Run workflow"_s);
    ASSERT_TRUE(dialogs.hasShownAlerts(2));
    EXPECT_EQ(dialogs.alerts[0].title, u"Send content to Claude?"_s);
    EXPECT_EQ(provider.requests().size(), 0);

    click(&window, u"Files"_s);
    dialogs.willPress(u"Allow"_s);
    click(&window, u"Preview"_s);
    ASSERT_TRUE(rests());
    EXPECT_EQ(state().preview->text, u"Short."_s);
    run();
    EXPECT_TRUE(comesToShow(&window, u"Export complete"_s));
    // Run…, Run workflow and Preview each asked once. The export relies on the consent given for
    // the preview.
    EXPECT_TRUE(dialogs.hasShownAlerts(3));
}

TEST_F(Editing, CancellingAVideoRunLeavesNothingBehind)
{
    const QString clip = makeClip(scratch.file(u"0.mp4"_s), {.seconds = 5});
    QStringList clips;
    // So many clips keep the run going long enough to be cancelled halfway. emplace_back gives the
    // new path both to the list and to the copy.
    for (int index = 1; index <= 100; ++index)
        Files::copy(clip, clips.emplace_back(scratch.file(u"%1.mp4"_s.arg(index))));
    open(Job::video, {Step(Op::webm)}, clips);
    run();
    // Waits for progress, so that Cancel meets a run that has begun its work.
    ASSERT_TRUE(eventually([&] { return state().progress > 0; }));
    EXPECT_FALSE(find(&window, u"Workflow name"_s)->isEnabled());
    press(&window, u"Escape"_s);
    click(&window, u"Cancel"_s);
    ASSERT_TRUE(comesToShow(&window, u"Cancelled. No files exported."_s));
    EXPECT_THAT(contentsOf(destination.path()), IsEmpty());
    EXPECT_THAT(ExportRecord::stored(), IsEmpty());
}

TEST_F(Editing, AFailedOrCancelledRunIsAnnounced)
{
    const QString picture = scratch.file(u"gone.png"_s);
    Files::copy(photo(u"coffee"), picture);
    open(Job::image, {Step(Op::png)}, {picture});
    ASSERT_TRUE(rests());
    // Removed only after the preview is done, so that the editor accepts the file and the run
    // itself fails.
    Files::remove(picture);
    const Announcements failing;
    run();
    ASSERT_TRUE(rests());
    ASSERT_EQ(failing.heard.size(), 1);
    EXPECT_EQ(failing.heard[0], state().message);
    EXPECT_TRUE(failing.heard[0].contains(u"gone.png"_s)) << failing.heard[0];

    const QString clip = makeClip(scratch.file(u"0.mp4"_s), {.seconds = 5});
    QStringList clips;
    for (int index = 1; index <= 20; ++index)
        Files::copy(clip, clips.emplace_back(scratch.file(u"%1.mp4"_s.arg(index))));
    open(Job::video, {Step(Op::webm)}, clips);
    const Announcements cancelling;
    run();
    ASSERT_TRUE(eventually([&] { return state().progress > 0; }));
    click(&window, u"Cancel"_s);
    ASSERT_TRUE(rests());
    EXPECT_EQ(cancelling.heard, QStringList{u"Cancelled. No files exported."_s});
}

TEST(EditorTexts, TheFirstHintThatAppliesWinsAndNoneHidesAProvider)
{
    const auto hint = [](Job job, const QList<Op>& ops) { return EditorTexts::hint(Recipe(u"A"_s, job, ops), true); };
    EXPECT_EQ(hint(Job::image, {Op::resize, Op::jpeg}), u"Downsizes only. JPEG fills transparency with white."_s);
    EXPECT_EQ(hint(Job::text, {Op::pretty}), u"JSON formatting sorts keys."_s);
    EXPECT_EQ(hint(Job::image, {Op::png}), u"Processed on this Mac."_s);

    // From here on a provider is set up. Its sentence comes before any other hint and takes the
    // place of the one about this Mac.
    const ScriptedProvider provider;
    EXPECT_EQ(hint(Job::image, {Op::altText}), u"Sends content to Claude."_s);
    EXPECT_EQ(hint(Job::image, {Op::contentName}), u"Sends content to Claude."_s);
    EXPECT_EQ(hint(Job::pdf, {Op::scan, Op::summarise}),
              u"Sends content to Claude. Check the output for OCR errors."_s);
    EXPECT_EQ(hint(Job::audio, {Op::transcribe, Op::summarise}),
              u"Sends content to Claude. Duration and start are in seconds."_s);
}

} // namespace
} // namespace parvalo
