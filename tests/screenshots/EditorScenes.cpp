/*
 * Pictures the workflow editor with different recipes, inputs and open panels. Each scene builds a
 * Stage, works it by the visible labels through type, click and press, and shoots once the editor
 * has come to rest. Passing states, such as a refresh under way, are pictured with takePicture
 * directly, which skips that wait. Content that loads on its own, such as page pictures, film
 * frames and sound peaks, is awaited in the scene itself.
 */
#include "screenshots/Scene.h"

#include "model/OpCases.h"
#include "support/Clips.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/ScriptedProvider.h"
#include "ui/editor/Editor.h"
#include "ui/kit/Kit.h"
#include "ui/steps/FilmStrip.h"
#include "ui/steps/PageCell.h"
#include "ui/steps/Player.h"
#include "ui/steps/Waveform.h"

namespace parvalo {
namespace {

// A 900 by 660 window around one editor. The window is the base class and so exists before the
// editor is put into it.
class Stage : public TestWindow {
public:
    Stage(const Recipe& recipe, const QStringList& files = {}, const QString& draft = {},
          const std::optional<QString>& note = {})
        : TestWindow({}, {900, 660})
        , m_editor(present(new Editor({recipe, true, files, draft, note}, {})))
    {
    }

    // Waits until the editor is neither busy nor refreshing, and then until no spinner shows,
    // since a part of the window may still be loading. A wait that runs out records a failure, but
    // the picture is taken all the same.
    void shoot(const QString& name)
    {
        EXPECT_TRUE(eventually([&] { return !m_editor->state().busy() && !m_editor->state().refreshing(); }));
        EXPECT_TRUE(eventually([&] { return !spins(); }));
        takePicture(this, u"editor-"_s + name);
    }

    void awaitVideo()
    {
        // The player may not exist yet, so it is looked up anew on each try and tested before its
        // picture is asked for.
        EXPECT_TRUE(eventually([&] { return findChild<Player*>() && !findChild<Player*>()->picture().isNull(); }));
    }

private:
    bool spins() const
    {
        // Spinners that exist but are hidden don't count, or a finished view could hold up the
        // picture.
        return std::ranges::any_of(findChildren<QWidget*>(),
                                   [](QWidget* each) { return dynamic_cast<Spinner*>(each) && each->isVisible(); });
    }

    Editor* m_editor;
};

QStringList photos()
{
    return {photo(u"coffee"), photo(u"astronaut"), photo(u"grass")};
}

} // namespace

SCENE(Editor, Images)
{
    Recipe recipe(u"Shop photos"_s, Job::image, {Op::resize, Op::saturation, Op::jpeg});
    // Indexes follow the order of the steps above: 0 is the resize, 1 the saturation. Adding a
    // step in front would shift them.
    recipe.pipeline[0].number = 400;
    recipe.pipeline[1].number = 0;
    Stage stage(recipe, photos());
    stage.shoot(u"images"_s);
    type(&stage, u"Resize"_s, u"300"_s);
    // Not shoot(), which would wait until the refresh this picture is meant to show was over.
    takePicture(&stage, u"editor-refreshing"_s);
    click(&stage, u"Add step"_s);
    stage.shoot(u"add-step"_s);
    press(&stage, u"Escape"_s);

    const Scratch scratch;
    ScriptedDialogs dialogs;
    // The folder must be lined up before Run… is clicked, as the choice is asked for during the
    // run.
    dialogs.willChoose({scratch.path()});
    type(&stage, u"Refine workflow"_s, u"800 px and switch to WebP"_s);
    click(&stage, u"Run…"_s);
    stage.shoot(u"done"_s);
    click(&stage, u"Clear"_s);
    type(&stage, u"Resize"_s, u"0"_s);
    stage.shoot(u"empty"_s);
}

SCENE(Editor, Cards)
{
    const Scratch scratch;
    const QString text = scratch.write(u"letter.txt"_s, "Write to ada@example.org or\ngrace@example.com today.");
    // An unnamed Stage lives until the end of its statement, so each window is gone before the
    // next one is built.
    Stage(Recipe(u"Palette"_s, Job::image, {Op::palette}), photos().first(1)).shoot(u"swatches"_s);
    Stage(Recipe(u"Addresses"_s, Job::text, {Op::emails}), {text}).shoot(u"found"_s);
    Stage(Recipe(u"Counts"_s, Job::text, {Op::stats}), {text}).shoot(u"figures"_s);
}

SCENE(Editor, Previews)
{
    const Scratch scratch;
    const QString letter = scratch.write(u"letter.txt"_s, "Dear Ada,\n\nThe parcel is on its way.\n");
    const QString note = scratch.write(u"note.rtf"_s, R"({\rtf1\ansi {\b Minutes} of the meeting\par Agreed.})");
    const QString report = scratch.write(u"report.pdf"_s, pdfSaying({"One", "Two"}));
    Stage(Recipe(u"Shout"_s, Job::text, {Op::upper}), {letter}).shoot(u"plain"_s);
    Stage(Recipe(u"Link code"_s, Job::text, {Op::qr}), {letter}).shoot(u"code"_s);
    const auto exported = [](const Recipe& recipe, const QStringList& files, const QString& name) {
        Stage stage(recipe, files);
        // Clicks Preview only where the button is offered, so that one helper serves recipes with
        // and without it.
        if (shows(&stage, u"Preview"_s))
            click(&stage, u"Preview"_s);
        stage.shoot(name);
    };
    exported(Recipe(u"Minutes"_s, Job::document, {Op::docPDF}), {note}, u"document"_s);
    exported(Recipe(u"Details"_s, Job::pdf, {Op::pdfInfo}), {report}, u"details"_s);
    exported(Recipe::withSteps(u"Tag"_s, Job::files, {Step(Op::prefix, u"2026-"_s)}), {letter, report}, u"names"_s);
}

SCENE(Editor, Text)
{
    // No files here: the JSON goes in as the draft text, and the last argument is the note shown
    // with it.
    Stage stage(Recipe(u"Tidy JSON"_s, Job::text, {Op::pretty}), {}, uR"({"name":"Ada","tags":[1,2]})"_s,
                u"Drafted by your assistant. Look it over before you run it."_s);
    EXPECT_TRUE(eventually([&] { return shows(&stage, u"Workflow result"_s); }));
    stage.shoot(u"text"_s);
    // No provider is set up in this scene, so the AI step is pictured without one.
    Stage(Recipe(u"Summary"_s, Job::text, {Op::summarise})).shoot(u"no-ai"_s);
}

SCENE(Editor, AI)
{
    // Never used by name: it only has to be there before the Stage is built and outlive it.
    const ScriptedProvider provider;
    Stage(Recipe::example(u"Meeting notes"_s, Job::text, {Op::summarise, Op::translate}), {},
          u"We agreed to ship on Friday and to write the notes up by Monday."_s)
        .shoot(u"ai"_s);
}

SCENE(Editor, Table)
{
    const ScriptedProvider provider;
    const Scratch scratch;
    Stage stage(Recipe::example(u"Customers"_s, Job::csv, {Op::sortColumn, Op::filterRows}),
                {scratch.write(u"customers.csv"_s, "Name,Email,Phone\nAda,ada@example.org,555\n")});
    click(&stage, u"Pick the column by meaning"_s);
    stage.shoot(u"table"_s);
}

SCENE(Editor, Pdf)
{
    const Scratch scratch;
    // Seven pages keep the range "2-4, 7" typed below within the document, with 7 as its last
    // page.
    const QString file =
        scratch.write(u"report.pdf"_s, pdfSaying({"One", "Two", "Three", "Four", "Five", "Six", "Seven"}));
    Stage stage(Recipe::example(u"Excerpt"_s, Job::pdf, {Op::keepPages, Op::removePage, Op::split}), {file});
    type(&stage, u"Keep pages"_s, u"2-4, 7"_s);
    click(&stage, u"Preview"_s);
    // The shows() test comes first so that find() is only reached once the page is there. shoot()
    // watches only the editor's state and spinners, so the page's image has to be awaited here.
    EXPECT_TRUE(eventually(
        [&] { return shows(&stage, u"Page 1"_s) && !find<Picture>(&stage, u"Page 1"_s)->image().isNull(); }));
    stage.shoot(u"pdf"_s);
    click(&stage, u"Choose pages…"_s);
    EXPECT_TRUE(eventually(
        [&] { return shows(&stage, u"Page 7"_s) && !find<PageCell>(&stage, u"Page 7"_s)->awaitsPicture(); }));
    stage.shoot(u"pages"_s);
    press(&stage, u"Escape"_s);
    click(&stage, u"Choose page…"_s);
    // Page 3 is the one awaited because it is clicked next.
    EXPECT_TRUE(eventually(
        [&] { return shows(&stage, u"Page 3"_s) && !find<PageCell>(&stage, u"Page 3"_s)->awaitsPicture(); }));
    click(&stage, u"Page 3"_s);
    stage.shoot(u"page"_s);
    press(&stage, u"Escape"_s);

    // With 120 pages, Odd picks 60 separate ones (1, 3, 5 up to 119), none of which can be merged
    // into a range.
    const QString longFile = scratch.write(u"manual.pdf"_s, pdfSaying(QByteArrayList(120, "Page")));
    Stage manual(Recipe(u"Handout"_s, Job::pdf, {Op::keepPages}), {longFile});
    click(&manual, u"Choose pages…"_s);
    // Waits for an early page only, not for all 120.
    EXPECT_TRUE(eventually(
        [&] { return shows(&manual, u"Page 10"_s) && !find<PageCell>(&manual, u"Page 10"_s)->awaitsPicture(); }));
    click(&manual, u"Odd"_s);
    manual.shoot(u"too-many-pages"_s);

    Stage locked(Recipe(u"Locked"_s, Job::pdf, {Op::protect}), {file});
    type(&locked, u"PDF password"_s, u"secret"_s);
    locked.shoot(u"password"_s);
}

SCENE(Editor, Steps)
{
    const ScriptedProvider provider;
    const Scratch scratch;
    Stage notes(Recipe(u"Meeting notes"_s, Job::text, {Op::trim, Op::summarise}),
                {scratch.write(u"notes.txt"_s, "Agreed to ship on Friday.")});
    click(&notes, u"Add step"_s);
    type(&notes, u"Search steps"_s, u"tr"_s);
    notes.shoot(u"picker-ai"_s);
    press(&notes, u"Escape"_s);
    click(&notes, u"Run…"_s);
    notes.shoot(u"consent"_s);

    // The range runs backwards and starts beyond the two pages of the file, which gives the editor
    // a fault to show.
    Stage pages(Recipe::withSteps(u"Excerpt"_s, Job::pdf, {Step(Op::keepPages, u"9-1"_s), Step(Op::split)}),
                {scratch.write(u"report.pdf"_s, pdfSaying({"One", "Two"}))});
    pages.shoot(u"fault"_s);
}

SCENE(Editor, Media)
{
    const Scratch scratch;
    // Starting at 2 and lasting 4, the cut ends at 6, well inside the 10-second clip.
    Recipe recipe(u"Short clip"_s, Job::video, {Op::start, Op::duration, Op::mp4});
    recipe.pipeline[0].number = 2;
    recipe.pipeline[1].number = 4;
    Stage stage(recipe, {makeClip(scratch.file(u"holiday.mp4"_s), {.seconds = 10, .size = {480, 270}})});
    click(&stage, u"Preview"_s);
    // Taken straight after the click, while the preview is still being made.
    takePicture(&stage, u"editor-working"_s);
    stage.awaitVideo();
    stage.shoot(u"video"_s);
    // awaitVideo() accepts any player in the window, so the preview is put away before the
    // timeline's own player is awaited.
    click(&stage, u"Hide preview"_s);
    // Several steps can offer this button, and the last one found is used.
    click(findAll(&stage, u"Set on timeline…"_s).last());
    stage.awaitVideo();
    EXPECT_TRUE(eventually([&] { return !find<FilmStrip>(&stage, u"Frames"_s)->frames().isEmpty(); }));
    stage.shoot(u"timeline"_s);

    Stage sound(Recipe::withSteps(u"Voice"_s, Job::audio, {Step(Op::start, 1), Step(Op::wav)}),
                {makeSpeech(scratch.file(u"memo.wav"_s))});
    click(&sound, u"Set on timeline…"_s);
    // The peaks arrive separately from the editor's own work, so shoot() alone might picture an
    // empty waveform.
    EXPECT_TRUE(eventually([&] { return !find<Waveform>(&sound, u"Waveform"_s)->peaks().isEmpty(); }));
    sound.shoot(u"waveform"_s);
}

} // namespace parvalo
