/*
 * Lays out the kit's widgets in one gallery and photographs it with a menu, a popover and an alert
 * on top, then pictures the symbol set and the file chooser. The helpers in the unnamed namespace
 * return layout items, which gallery() nests into a single column for the first scene. That scene
 * works through one window from start to end, so an overlay has to be gone before the next one is
 * opened.
 */
#include "screenshots/Scene.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Symbols.h"
#include "ui/kit/TextEditor.h"

#include <QApplication>
#include <QFileDialog>

namespace parvalo {
namespace {

Item buttons()
{
    // Made ahead of the layout because chooseChip() needs the pointer that the second row later
    // takes. Beside the plain 1200 chip it shows both states.
    Button* chosen = Ui::chip(u"1600"_s);
    Ui::chooseChip(chosen, true);
    // Captures nothing, so the builder can still run after buttons() has returned.
    const MenuBuilder import = [](Menu& menu) {
        menu.item(u"Open workflow file…"_s, [] {}, {.keys = u"⌘O"_s}).item(u"Paste & go"_s, [] {}).divider();
        menu.item(u"Remove"_s, [] {}, {.destructive = true});
    };
    // The Controls scene looks widgets up by the titles given here: "Import" opens the menu and
    // "Copy formatted" anchors the popover, so renaming either one breaks that scene.
    return Column{Row{Ui::button(u"History"_s, u"clock.arrow.circlepath"_s), Ui::button(u"Run…"_s)->prominent(),
                      Ui::button(u"Disabled"_s)->enabled(false), Ui::button(u"Clear history…"_s)->destructive(),
                      Ui::menuButton(u"Import"_s, u"square.and.arrow.down"_s, import), Ui::button(u"Open"_s)->small(),
                      Ui::button(u"Build workflow"_s, u"arrow.right.circle.fill"_s)->prominent()->large()},
                  Row{new CopyButton(u"x"_s, u"Copy formatted"_s), new CopyButton(u"x"_s),
                      Ui::iconButton(u"xmark"_s, u"Close"_s), Ui::chip(u"1200"_s), chosen,
                      Ui::badge(u"AI"_s, Tint::purple)->symbol(u"sparkles"_s),
                      Ui::iconBadge(u"film.fill"_s, Tint::indigo, 34, 10, Font(17)), new Spinner,
                      (new ProgressBar)->setProgress(2, 5)}};
}

Item controls()
{
    // The stepper's title is plain text set by hand, so "25 MB" has to be kept in step with the
    // value 25 passed beside it.
    return Column{Row{Ui::toggle(u"Record exports"_s, true, {}), Ui::toggle(u"Off"_s, false, {})->titleHidden(),
                      Ui::checkBox(u"Digits"_s, true, {}), Ui::checkBox(u"Symbols"_s, false, {}),
                      Ui::segmented({u"High"_s, u"Balanced"_s, u"Small"_s}, 1, {}),
                      Ui::picker({u"Keep size"_s, u"800 px"_s}, 0, {}),
                      Ui::stepper(1, 40, 25, {})->setTitle(u"25 MB"_s)}
                      .spacing(14),
                  Row{Ui::field(u"Replace with"_s), Ui::secureField(u"PDF password"_s)->setText(u"secret"_s),
                      Ui::numberField(u"Width"_s, 1200, {}), Ui::slider(0, 100, 40, {})}};
}

Item writing()
{
    // The tag and the bare ampersand show whether a note treats its text as markup: if it did, the
    // tags would vanish and "folder" would turn bold. The sentence is used twice below, once in
    // full and once held to a single line.
    const QString sentence =
        u"Keeps up to 30 successful exports, including <b>folder</b> paths & sizes. Clearing history leaves your files untouched."_s;
    // Each copy ends in a newline, so nine copies give nine filled lines and an empty tenth.
    TextEditor* editor =
        Ui::textEditor(u"JSON"_s)->styled(Font::callout.mono())->setText(u"{\"id\": 1}\n"_s.repeated(9));
    // "ab12" twenty times over is 80 characters without a space, which leaves the selectable text
    // no word boundary to wrap at.
    return Row{new Card(Column{Ui::label(u"Title 2"_s, Font::title2.bold()), Ui::note(sentence),
                               Ui::note(sentence, Font::caption)->lines(1)}),
               new Card(Column{Ui::label(u"Headline"_s, Font::headline),
                               Ui::selectable(u"ab12"_s.repeated(20), Font::callout.mono())}),
               Column{editor}.padding(8).on(Ink::panel, 12)->fixedHeight(120)}
        .equalHeights();
}

Item gallery()
{
    auto* group = new SettingsGroup(
        u"Watch folders"_s,
        Column{new SettingRow(u"Drop"_s, u"~/Pictures"_s, Ui::toggle(u"Watch"_s, true, {})->titleHidden()),
               new SettingRow(u"Add a folder"_s, {}, Ui::button(u"Add…"_s), true)});
    return Column{new Card(buttons()),
                  controls(),
                  writing(),
                  Ui::banner(u"sparkles"_s, u"Drafted by your assistant."_s, Tint::purple),
                  group,
                  Ui::emptyState(u"tray"_s, u"No exports yet"_s, u"Completed runs will appear here."_s)}
        .spacing(14)
        .padding(24);
}

} // namespace

SCENE(Kit, Controls)
{
    TestWindow window(gallery());
    click(&window, u"Import"_s);
    takePicture(&window, u"kit-controls"_s);
    // takePicture() paints whichever popup is active over the widget, so a menu left open here
    // would turn up in the next picture too.
    closeMenu();
    Popover::show(find(&window, u"Copy formatted"_s), 260,
                  Column{Ui::label(u"Jobs"_s, Font::headline), Ui::note(u"None"_s)}.padding(14));
    takePicture(&window, u"kit-popover"_s);
    press(&window, u"Escape"_s);
    // The call has to return while the alert is still up, since the next line pictures it.
    Dialogs::alert(&window, {u"Forget all exports?"_s, u"Your files stay."_s, {u"Clear history"_s, u"Cancel"_s}, true});
    takePicture(&window, u"kit-alert"_s);
}

SCENE(Kit, Symbols)
{
    Grid grid;
    // Cells come from Symbols::names(), so a symbol added there appears without a change to this
    // scene.
    for (const QString& name : Symbols::names())
        grid.add(Row{Ui::symbol(name, Font::title2), Ui::note(name, Font::caption)->lines(1)});
    // Just the window's visible area is captured; rows that need scrolling to reach are not in the
    // picture.
    TestWindow window(Ui::scroll(grid.columns(6).padding(24)));
    takePicture(&window, u"kit-symbols"_s);
}

SCENE(Kit, FilePanel)
{
    // Declared before the window and so destroyed after it, which keeps the folder in place for as
    // long as the panel can be listing it.
    const Scratch scratch;
    scratch.write(u"Holiday/beach.png"_s);
    scratch.write(u"Cover.png"_s);
    TestWindow window;
    Dialogs::chooseFiles(&window, {.types = Job(Job::image).types(), .folder = scratch.path()},
                         [](const QStringList&) {});
    settle();
    // The panel must still be open and be a descendant of the window, because findChild() searches
    // there.
    takePicture(window.findChild<QFileDialog*>(), u"kit-file-panel"_s);
}

} // namespace parvalo
