/*
 * Takes tool screens from empty through loaded to finished, with a picture at each stage, on
 * photos, documents and clips made for the purpose. Shown holds what one screen needs: its
 * constructor presents the view and pictures it empty, add() hands over files, and finish() runs
 * the job and checks its outcome. Options that should affect the run are therefore set between
 * add() and finish(), while changes made afterwards show up just in later pictures.
 */
#include "screenshots/Scene.h"

#include "planning/AITools.h"
#include "platform/base/Settings.h"
#include "processors/text/TextExtras.h"
#include "support/Clips.h"
#include "support/Paperwork.h"
#include "support/Pictures.h"
#include "support/ScriptedServer.h"
#include "support/widgets/Dragging.h"
#include "ui/kit/Kit.h"
#include "ui/steps/FilmStrip.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/ToolView.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cmath>

namespace parvalo {
namespace {

/// One tool screen, pictured as it opens and then whenever the scene asks.
class Shown {
public:
    // The output settings are global and each new Shown points them at its own scratch folder, so
    // two of them alive at once would share the later one's folder.
    explicit Shown(ToolScreen screen)
        : view(window.present(new ToolView(screen, {}, {})))
    {
        Settings::outputMode.set(u"folder"_s);
        Settings::outputFolder.set(scratch.path());
        picture(u"empty"_s);
    }

    void picture(const QString& stage)
    {
        // With files loaded this waits the full 1.5 seconds so that thumbnails can arrive; without
        // files the deadline is 0 and has already passed.
        const QDeadlineTimer thumbnails(view->state().files.isEmpty() ? 0 : 1500);
        eventually([&] { return thumbnails.hasExpired(); });
        // The stage is part of the file name, so picturing the same stage of the same screen twice
        // overwrites the first picture.
        takePicture(view, u"tool-%1-%2"_s.arg(view->state().screen.rawValue(), stage));
    }

    void add(const QStringList& files) { view->state().add(files); }

    void finish()
    {
        picture(u"loaded"_s);
        press(view, u"⌘Return"_s);
        // A job that has ended may still have failed, so the outcome is checked separately, with
        // the view's message printed if there is none.
        EXPECT_TRUE(eventually([&] { return !view->state().activeJob(); }));
        EXPECT_TRUE(view->state().outcome) << view->state().message;
        picture(u"finished"_s);
    }

    QStringList reports() const
    {
        return {scratch.write(u"Annual report.pdf"_s, reportPdf(14)), scratch.write(u"Minutes.pdf"_s, reportPdf(3))};
    }

    QString video() const { return makeClip(scratch.file(u"Harbour.mp4"_s), {.seconds = 24, .size = {640, 360}}); }

    // The order of these members matters. The view comes from window.present() in the constructor,
    // so the window must be declared before it, and the scratch folder, declared first, is
    // destroyed last, after the window that uses its files.
    const Scratch scratch;
    TestWindow window;
    ToolView* view;
};

QStringList photos()
{
    return {photo(u"astronaut"), photo(u"coffee"), photo(u"grass")};
}

} // namespace

SCENE(Tools, CompressVideo)
{
    Shown tool(ToolScreen::compressVideo);
    tool.add({tool.video(), makeClip(tool.scratch.file(u"Interview.mov"_s))});
    click(find<Toggle>(tool.view, u"Fit under a size"_s));
    tool.finish();
    click(tool.view, u"Compare"_s);
    eventually([&] { return !shows(tool.view, u"Encoding a short sample…"_s); });
    tool.picture(u"compare"_s);
}

SCENE(Tools, Images)
{
    for (const ToolScreen screen :
         {ToolScreen::convertImages, ToolScreen::resizeImages, ToolScreen::removeBackground}) {
        // Built inside the loop, so each screen starts with a fresh window and scratch folder.
        Shown tool(screen);
        tool.add(screen == ToolScreen::removeBackground ? photos().first(2) : photos());
        tool.finish();
        click(tool.view, u"Compare"_s);
        tool.picture(u"compare"_s);
        if (screen == ToolScreen::resizeImages) {
            // A size of 0 brings up "No preview". Typing 1600 afterwards restores a usable value
            // before the switch to percent.
            type(tool.view, u"Size"_s, u"0"_s);
            eventually([&] { return shows(tool.view, u"No preview"_s); });
            tool.picture(u"no-preview"_s);
            type(tool.view, u"Size"_s, u"1600"_s);
            click(tool.view, u"Percent"_s);
            tool.picture(u"percent"_s);
        }
    }
}

SCENE(Tools, BatchRename)
{
    Shown tool(ToolScreen::batchRename);
    // "IMG" occurs in two of the three names, so IMG_0041.jpg should become Lisbon_0041.jpg while
    // the packing list has nothing to replace.
    for (const QString& name : {u"IMG_0041.jpg"_s, u"IMG_0042.heic"_s, u"Packing list.txt"_s})
        tool.add({tool.scratch.write(name, "x")});
    type(tool.view, u"Find"_s, u"IMG"_s);
    type(tool.view, u"Replace with"_s, u"Lisbon"_s);
    tool.finish();
    pick(tool.view, u"Change"_s, u"Number"_s);
    tool.picture(u"numbered"_s);
}

SCENE(Tools, Pdfs)
{
    using S = ToolScreen;
    for (const ToolScreen screen : {S::mergePDFs, S::organisePDF, S::redactPDF, S::extractText}) {
        Shown tool(screen);
        tool.add(tool.reports());
        tool.finish();
        if (screen == S::organisePDF) {
            pick(tool.view, u"Do this"_s, u"Rotate right"_s);
            tool.picture(u"turned"_s);
        }
    }
}

SCENE(Tools, OptionsThatComeAndGo)
{
    {
        Shown tool(ToolScreen::mergePDFs);
        tool.add(tool.reports());
        // "Password" labels both a toggle and a field. Asking for a Toggle picks the switch, which
        // is turned on before anything is typed into the field.
        click(find<Toggle>(tool.view, u"Password"_s));
        type(tool.view, u"Password"_s, u"harbour"_s);
        tool.picture(u"password"_s);
    }
    {
        Shown tool(ToolScreen::organisePDF);
        tool.add(tool.reports());
        pick(tool.view, u"Do this"_s, u"Remove a page"_s);
        tool.picture(u"remove"_s);
    }
    {
        Shown tool(ToolScreen::scanDocument);
        tool.add({savedPng(tool.scratch, photoOfSheet(), u"Invoice.png"_s)});
        click(tool.view, u"Images"_s);
        tool.picture(u"images"_s);
    }
}

SCENE(Tools, Trim)
{
    for (const ToolScreen screen : {ToolScreen::trimVideo, ToolScreen::trimAudio}) {
        Shown tool(screen);
        tool.add({screen == ToolScreen::trimVideo ? tool.video() : makeSpeech(tool.scratch.file(u"Memo.m4a"_s), 2)});
        // Playback has to be ready before the start handle is dragged. Video also waits for the
        // strip to have frames, which the audio screen is not asked for.
        eventually([&] { return find(tool.view, u"Play from start"_s)->isEnabled(); });
        if (screen == ToolScreen::trimVideo)
            eventually([&] { return !find<FilmStrip>(tool.view, u"Frames"_s)->frames().isEmpty(); });
        // Both points have the same height, so the handle moves purely sideways, from 7 to 120.
        drag(find(tool.view, u"Start"_s), {{7, 30}, {120, 30}});
        tool.finish();
    }
}

SCENE(Tools, Summarise)
{
    // Installs the hook and keeps the former one in a single step. It is global, so it is put back
    // at the end to keep later tests unaffected.
    const auto formerHook = std::exchange(TextExtras::ai, AITools::text);
    Shown tool(ToolScreen::summarise);
    ScriptedModel model;
    model.say(u"A quiet morning in the harbour, followed by the figures of the third quarter."_s);
    tool.add({tool.scratch.write(u"Minutes.pdf"_s, reportPdf(1))});
    tool.finish();
    TextExtras::ai = formerHook;
}

SCENE(Tools, Transcribe)
{
    Shown tool(ToolScreen::transcribe);
    tool.add({makeSpeech(tool.scratch.file(u"Memo.m4a"_s))});
    tool.finish();
}

SCENE(Tools, Sign)
{
    Shown tool(ToolScreen::signPDF);
    // The page is set while no file is loaded, and pictured in that state before add().
    tool.view->state().change([](ToolOptions& options) { options.signPage = 3; });
    tool.picture(u"page-chosen-before"_s);
    tool.add(tool.reports());
    QList<QPoint> loops;
    // Draws a shrinking spiral that drifts right by one pixel a step. Step 0 lands on (58, 55).
    // Because step / 9 is an integer division, the vertical reach falls in whole pixels, from 30
    // at the start to 30 - 22 = 8 at step 199.
    for (int step = 0; step < 200; ++step)
        loops.append(
            QPoint(40 + step + int(18 * std::cos(step / 5.0)), 55 + int((30 - step / 9) * std::sin(step / 5.0))));
    drag(find(tool.view, u"Signature"_s), loops);
    tool.picture(u"drawn"_s);
    click(tool.view, u"Type"_s);
    type(tool.view, u"Your name"_s, u"Ada Lovelace"_s);
    click(find<Toggle>(tool.view, u"Add today's date"_s));
    tool.finish();
}

SCENE(Tools, FillForm)
{
    Shown tool(ToolScreen::fillForm);
    tool.add(tool.reports());
    tool.picture(u"without-fields"_s);
    // Removes the reports, which have no form fields, so that the membership form is alone when
    // its fields are awaited.
    click(tool.view, u"Clear"_s);
    tool.add({tool.scratch.write(u"Membership.pdf"_s, formPdf())});
    eventually([&] { return shows(tool.view, u"Full name"_s); });
    type(tool.view, u"Full name"_s, u"Ada Lovelace"_s);
    tool.finish();
}

SCENE(Tools, Waiting)
{
    Shown tool(ToolScreen::mergePDFs);
    tool.add(tool.reports());
    // This job has no return or break, so it ends just when checkCancellation() throws. Until then
    // it keeps the queue busy, and the merge started next can be pictured waiting.
    const QUuid other = JobCenter::shared().add(u"Other"_s, {}, 1, {}, [](const Engine::Progress&) -> QStringList {
        for (;; QThread::msleep(1))
            checkCancellation();
    });
    press(tool.view, u"⌘Return"_s);
    tool.picture(u"waiting"_s);
    click(tool.view, u"Cancel"_s);
    tool.picture(u"cancelled"_s);
    JobCenter::shared().cancel(other);
    // Waits for the endless job to be really gone, so that it can't hold up a job in a later
    // scene.
    eventually([] { return JobCenter::shared().active().isEmpty(); });
}

SCENE(Tools, Scan)
{
    Shown tool(ToolScreen::scanDocument);
    tool.add({savedPng(tool.scratch, photoOfSheet(), u"Invoice.png"_s)});
    tool.finish();
}

} // namespace parvalo
