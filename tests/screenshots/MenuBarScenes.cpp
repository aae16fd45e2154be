/*
 * Walks the menu bar popover and the launcher through their states and takes a picture at each
 * one. Both scenes keep a single object alive throughout, so search text and files carry over to
 * the next step unless that step replaces them.
 */
#include "screenshots/Scene.h"
#include "ui/kit/Clipboard.h"
#include "ui/menubar/PocketBar.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/shared/Favourites.h"

namespace parvalo {
namespace {

SCENE(MenuBar, Popover)
{
    PocketBar bar;
    bar.show();
    QWidget* window = bar.popover();
    Pocket& pocket = bar.pocket;
    // Serves after take() as well as after a run: both count as over once canRun() holds, and a
    // picture taken earlier could catch a state in between.
    const auto finish = [&] { EXPECT_TRUE(eventually([&] { return pocket.canRun(); })); };
    // These calls toggle, so the pictures depend on which favourites were set before the scene
    // began.
    for (const QString& id : {Favourites::id(Utility(Utility::json)), u"Export WebP"_s, u"Combine PDFs"_s})
        Favourites::toggle(id);
    takePicture(window, u"popover"_s);
    pocket.setSearch(u" "_s);
    takePicture(window, u"popover-search"_s);

    const Scratch folder;
    pocket.setSearch(u"qqq"_s);
    // The folder is handed over before anything is written into it, so the pocket gets a directory
    // without files. The later steps fill the same folder.
    pocket.take({QUrl::fromLocalFile(folder.path())});
    finish();
    takePicture(window, u"popover-nothing"_s);

    pocket.setSearch({});
    pocket.take({QUrl::fromLocalFile(folder.write(u"Scan.jpg"_s)), QUrl::fromLocalFile(folder.write(u"Scan.pdf"_s))});
    finish();
    takePicture(window, u"popover-mixed"_s);

    pocket.setSearch({});
    pocket.take({QUrl::fromLocalFile(folder.write(u"Notes.txt"_s, "Some notes"))});
    finish();
    click(window, u"Run on these files"_s);
    finish();
    takePicture(window, u"popover-done"_s);
    // No job runs here. The text is assigned straight to the field, and since an assignment
    // notifies nobody, the signal is emitted by hand to refresh the popover.
    pocket.running = u"2 of 14 · Minutes of the annual meeting, second draft with corrections.txt"_s;
    Q_EMIT pocket.statusChanged();
    takePicture(window, u"popover-running"_s);
}

SCENE(MenuBar, Launcher)
{
    QuickPanel panel;
    panel.show();
    QWidget* window = panel.window();
    const QString field = u"Find a tool or paste JSON"_s;
    takePicture(window, u"launcher"_s);
    type(window, field, u"text"_s);
    for (int presses = 0; presses < 7; ++presses)
        press(window, u"Down"_s);
    takePicture(window, u"launcher-search"_s);
    type(window, field, u"record"_s);
    takePicture(window, u"launcher-search-record"_s);
    type(window, field, u"make my holiday pictures & films look as though they were painted long ago by hand"_s);
    // Emptied first, so that what "Paste input" brings in doesn't depend on an earlier scene.
    Clipboard::copy(QString());
    click(window, u"Paste input"_s);
    takePicture(window, u"launcher-build"_s);
    type(window, field, u"qqq"_s);
    takePicture(window, u"launcher-build-short"_s);
    type(window, field, uR"({"name": "Ada"})"_s);
    takePicture(window, u"launcher-pasted"_s);
    // The window pointer fetched at the top is used again below, so showing a utility has to reuse
    // the same window.
    panel.show(Utility::json);
    takePicture(window, u"launcher-utility"_s);
}

} // namespace
} // namespace parvalo
