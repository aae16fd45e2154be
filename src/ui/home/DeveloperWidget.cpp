/*
 * Fills the wide developer tile: a header with the number of utilities, a row each for a fresh
 * UUID and a fresh password, and a line of shortcuts. The values are generated as the tile is
 * built and again on each press of a row's refresh button, with no part played by the caller. The
 * two callbacks passed in serve the shortcuts and the "All" button.
 */
#include "ui/home/DeveloperWidget.h"

#include "processors/developer/Generators.h"
#include "ui/home/Bento.h"
#include "ui/kit/Label.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Favourites.h"

namespace parvalo {
namespace {

constexpr int passwordLength = 20;

QWidget* valueRow(const QString& label, const std::function<QString()>& generate)
{
    Label* value = Ui::label({}, Font::callout.mono())->elidingMiddle()->wide();
    auto* copy = new CopyButton({}, Labels::copy);
    copy->named(Labels::copy + u' ' + label); // Each row has one.
    // The copy button takes its text from the label. A second call to generate() would give
    // another value than the one on show.
    const Action again = [=] {
        value->setText(generate());
        copy->setCopyText(value->text());
    };
    // Without this first run the row would stay blank, with nothing to copy, until its refresh
    // button was pressed.
    again();
    return Row{Ui::note(label, Font::caption)->fixedWidth(58), value,
               Ui::iconButton(u"arrow.clockwise"_s, u"New "_s + label.toLower(), again)->ink(Ink::secondary),
               copy->small()}
        .padding(8)
        .on(Ink::well, 9);
}

QWidget* shortcut(Utility utility, const std::function<void(Utility)>& open)
{
    // Just the first word of the utility's name is shown, up to the first space, which keeps four
    // shortcuts and "All" short enough for one line.
    Button* button = Ui::button(utility.rawValue().section(u' ', 0, 0), utility.icon(), [utility, open] {
        Recents::note(Favourites::id(utility));
        open(utility);
    });
    return button->plain()->styled(Font::caption)->ink(Ink::secondary);
}

} // namespace

DeveloperWidget::DeveloperWidget(Action more, const std::function<void(Utility)>& open)
{
    const Stack header =
        Row{Ui::label(u"Developer"_s, Font::title3.bold()),
            Ui::note(QString::number(Utility::allCases().size()), Font::callout), Stretch{},
            Ui::badge(u"Works right here"_s, Tint::cyan)->on({{Tint::cyan, 0.14}, Surface::capsule}, 7, 2)}
            .baseline()
            .spacing(6);
    Row shortcuts;
    for (const Utility utility : {Utility::json, Utility::regex, Utility::jwt, Utility::timestamp})
        shortcuts.add(shortcut(utility, open));
    shortcuts.add(Stretch{});
    shortcuts.add(Ui::button(u"All ›"_s, std::move(more))->plain()->styled(Font::callout)->ink(Tint::cyan));

    set(Column{
        header, valueRow(u"UUID"_s, [] { return DeveloperTools::generate(Utility::uuid, 1, false); }),
        valueRow(u"Password"_s, [] { return DeveloperTools::generate(Utility::password, passwordLength, true); }),
        Stretch{}, shortcuts}
            .spacing(10)
            .padding(Bento::cellPadding));
    surface(Bento::cellSurface(Tint::cyan));
}

} // namespace parvalo
