/*
 * Pictures the settings, the guide and the capture screens in states prepared beforehand through
 * settings, files, watch rules and scripted replies. That preparation comes before the view is
 * built, and a wait for some expected text usually comes before the click or picture that relies
 * on it. Settings, favourites and the shared watcher outlive a single scene, which is why the
 * scenes that add watch rules shut the watcher down at the end.
 */
#include "screenshots/Scene.h"

#include "entry/Watcher.h"
#include "support/Pictures.h"
#include "support/ScriptedProvider.h"
#include "support/widgets/Dragging.h"
#include "ui/app/HomeWindow.h"
#include "ui/capture/AnnotateView.h"
#include "ui/capture/CaptureBento.h"
#include "ui/settings/Onboarding.h"
#include "ui/settings/SettingsView.h"
#include "ui/shared/Favourites.h"

#include <QDir>

namespace parvalo {
namespace {

SCENE(Settings, Sections)
{
    Settings::outputMode.set(u"folder"_s);
    // Favourite ids come in three forms: with a "screen:" prefix, with a "tool:" prefix, and as a
    // bare name.
    for (const QString& id : {u"screen:signPDF"_s, u"tool:JSON viewer"_s, u"Clean a CSV"_s, u"Web images"_s})
        Favourites::toggle(id);
    SettingsView window;
    showWindow(&window);
    for (const QString& section : SettingsView::sections()) {
        window.showSection(section);
        // A section called "Two Words" would be saved as settings-two-words, before takePicture()
        // adds the appearance.
        takePicture(&window, u"settings-"_s + section.toLower().replace(u' ', u'-'));
    }
}

SCENE(Settings, OwnKeyAndAssistants)
{
    ScriptedProvider provider;
    // Queued before the window exists, so the answer is ready when "Test" is clicked.
    provider.reply({R"({"data":[{"id":"model-1"},{"id":"model-2"}]})"});
    // The two assistants are set up differently on purpose of the pictures below: one has a folder
    // with a config file, the other an empty folder, so connecting it has to start a new file.
    Files::createFolders(QDir::homePath() + u"/.codex"_s);
    Files::write(QDir::homePath() + u"/.codex/config.toml"_s, "model = \"large\"\n");
    Files::createFolders(QDir::homePath() + u"/.gemini"_s);
    SettingsView window;
    window.setFixedHeight(1080);
    window.showSection(u"AI"_s);
    showWindow(&window);
    // Waits for the button itself, since a click sent before it is there would have nothing to
    // hit.
    eventually([&] { return shows(&window, u"Test"_s); });
    click(&window, u"Test"_s);
    eventually([&] { return shows(&window, u"The key works."_s); });
    takePicture(&window, u"settings-key"_s);

    window.setFixedHeight(640);
    click(&window, u"OpenAI"_s);
    takePicture(&window, u"settings-no-key"_s);
    click(&window, u"Show request…"_s);
    takePicture(&window, u"settings-request"_s);
    // Each sheet is closed before the next is opened, so that the following click reaches the
    // window beneath.
    click(&window, u"Done"_s);
    click(&window, u"Connect Codex"_s);
    takePicture(&window, u"settings-assistant"_s);
    click(&window, u"Cancel"_s);
    click(&window, u"Connect Antigravity"_s);
    takePicture(&window, u"settings-assistant-new-file"_s);
}

SCENE(Settings, RefusedKey)
{
    ScriptedProvider provider(Provider::openai);
    provider.reply({R"({"error":{"message":"Incorrect API key provided."}})", 401});
    SettingsView window;
    window.showSection(u"AI"_s);
    showWindow(&window);
    eventually([&] { return shows(&window, u"Test"_s); });
    click(&window, u"Test"_s);
    // The awaited sentence is the app's own wording and not the message in the scripted 401 body,
    // so the scene also shows that the refusal was translated.
    eventually([&] { return shows(&window, u"OpenAI didn't accept the key. Check it in Settings → AI."_s); });
    takePicture(&window, u"settings-key-refused"_s);
}

SCENE(Settings, WatchedFolders)
{
    const QString drop = QDir::homePath() + u"/Pictures/Drop"_s;
    Files::createFolders(drop);
    // Copied in before the rule is added, so the activity waited for below concerns a file that
    // was already in the folder.
    Files::copy(photo(u"coffee"), drop + u"/coffee.jpg"_s);
    Watcher::shared().add(drop, u"Web images"_s, true);
    SettingsView window;
    window.showSection(u"Automation"_s);
    showWindow(&window);
    eventually([&] { return shows(&window, u"Recent activity"_s); });
    takePicture(&window, u"settings-watching"_s);
    click(&window, u"Open Shortcuts"_s);
    takePicture(&window, u"settings-shortcuts"_s);
    Watcher::shared().shutDown();
}

SCENE(Settings, WatchedFolderTroubles)
{
    Watcher& watcher = Watcher::shared();
    // Loops over a copy, so that remove() can change the watcher's own list without upsetting the
    // iteration. Rules may be left from another scene because the watcher is shared.
    for (const WatchRule& rule : QList(watcher.rules()))
        watcher.remove(rule);
    const QString invoices = QDir::homePath() + u"/Documents/Scanned invoices from the printer in the hall"_s;
    Files::createFolders(invoices);
    watcher.add(invoices, u"Invoices renamed last year"_s, false);
    // This folder is never created, which is what brings up the "no longer exists" text.
    watcher.add(QDir::homePath() + u"/Dropbox/Gone"_s, u"Web images"_s, false);
    SettingsView window;
    window.showSection(u"Automation"_s);
    showWindow(&window);
    // filter() keeps texts that merely contain the phrase, so the rest of the sentence can vary.
    eventually([&] { return !texts(&window).filter(u"no longer exists"_s).isEmpty(); });
    click(&window, u"Add…"_s);
    takePicture(&window, u"settings-watch-troubles"_s);
    closeMenu();
    watcher.shutDown();
}

SCENE(Settings, Guide)
{
    Favourites::toggle(Favourites::id(ToolScreen::mergePDFs));
    TestWindow window({}, {880, 640});
    window.present(new Onboarding);
    // Return moves the guide on, so this list has to follow the guide's page order. The names go
    // into the file names alone; nothing checks that the page shown is the one named.
    for (const QString& page : {u"welcome"_s, u"favourites"_s, u"access"_s}) {
        takePicture(&window, u"guide-"_s + page);
        press(&window, u"Return"_s);
    }
}

SCENE(Capture, BoardAndAnnotator)
{
    Settings::onboarded.set(true);
    HomeWindow window(Screens::standard());
    window.resize(1050, 790);
    showWindow(&window);
    window.home().showCategory(Category::capture);
    // QColor takes these as 0xRRGGBB and ignores the alpha bits, so the colours are opaque without
    // an alpha byte.
    for (const QColor& colour : {QColor(0x3988ED), QColor(0xF5A623), QColor(0x2E7D5B)})
        CaptureBento::take(colour);
    takePicture(&window, u"capture"_s);

    const Scratch scratch;
    const QString screenshot = scratch.file(u"Screenshot.png"_s);
    // The window's own image becomes the screenshot to annotate. takePicture() has just ended on
    // dark, so the annotated image is dark in both of the pictures below.
    window.grab().save(screenshot);
    window.home().annotate(screenshot);
    eventually([&] { return shows(&window, u"Picture"_s); });
    // Points are relative to the "Picture" widget, not the window. The tool is picked first
    // because the drag applies whichever one is current.
    const auto draw = [&](const QString& tool, QPoint from, QPoint to) {
        click(&window, tool);
        drag(find(&window, u"Picture"_s), {from, to});
    };
    draw(u"Blur"_s, {170, 340}, {420, 385});
    draw(u"Highlight"_s, {160, 60}, {250, 88});
    draw(u"Box"_s, {435, 115}, {700, 228});
    // Start and end are equal, so this is a press without movement, placed on the corner where the
    // box began.
    draw(u"Step"_s, {435, 115}, {435, 115});
    draw(u"Arrow"_s, {380, 310}, {480, 240});
    takePicture(&window, u"annotate"_s);
}

SCENE(Capture, AnnotatorSavedAndUnreadable)
{
    Settings::outputMode.set(u"beside"_s);
    const Scratch scratch;
    const QString picture = scratch.file(u"Receipt from the corner shop on Saturday morning.jpg"_s);
    Files::copy(photo(u"coffee"), picture);
    TestWindow window({}, {1000, 720});
    Sheet* annotator = window.present(new AnnotateView(picture));
    eventually([&] { return shows(annotator, u"Picture"_s); });
    settle();
    click(annotator, u"Blur"_s);
    drag(find(annotator, u"Picture"_s), {{300, 200}, {460, 300}});
    takePicture(&window, u"annotate-blur"_s);
    click(annotator, u"Save a copy"_s);
    eventually([&] { return shows(annotator, u"Show"_s); });
    takePicture(&window, u"annotate-saved"_s);
    // The first sheet goes before the second is presented in the same window, so the last picture
    // shows the broken file alone.
    annotator->dismiss();

    // The file exists and has a picture's name but holds plain text, so it is the decoding that
    // fails and not the opening.
    Sheet* broken = window.present(new AnnotateView(scratch.write(u"broken.png"_s, "nothing")));
    eventually([&] { return shows(broken, u"This picture can’t be opened"_s); });
    takePicture(&window, u"annotate-unreadable"_s);
}

} // namespace
} // namespace parvalo
