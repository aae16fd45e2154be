/*
 * Makes the small controls that the utility screens share, so that these have the same sizes, inks
 * and shortcuts. They build on the general controls of Ui and return them for the caller to chain
 * further or lay out.
 */
#include "ui/utilities/Controls.h"

#include "ui/kit/Painter.h"

namespace parvalo {

Box* Ui::inputBar(Row row)
{
    return row.padding(12).on(Ink::panel, 12);
}

Label* Ui::footnote(const QString& text)
{
    return note(text, Font::caption);
}

Label* Ui::pill(const QString& text, Ink fill, QSize padding, Ink ink)
{
    return badge(text, ink)->on({fill, Surface::capsule}, padding.width(), padding.height());
}

CopyButton* Ui::copyIcon(const QString& text)
{
    auto* copy = new CopyButton(text);
    copy->plain()->ink(Ink::secondary)->fixedSize(22, 18);
    return copy;
}

CopyButton* Ui::defaultCopy(const QString& label)
{
    // Starts without anything to copy, so the caller sets the text when it has a result.
    auto* copy = new CopyButton({}, label);
    copy->defaultAction();
    return copy;
}

Button* Ui::generateAgain(Action generate)
{
    return iconButton(u"arrow.clockwise"_s, u"Generate again"_s, std::move(generate))->bordered()->shortcut(u"⌘R"_s);
}

Button* Ui::pushToggle(const QString& title, bool on, Action onChange)
{
    Button* toggle = button(title, std::move(onChange))->fixedHeight(Look::controlHeight)->checkable(on);
    const auto dress = [toggle](bool pressed) {
        const Surface lit = Surface{{Ink::accent, 0.18}, Look::controlRadius}.outlined({Ink::accent, 0.5});
        toggle->on(pressed ? lit : Surface{{Ink::primary, 0.09}, Look::controlRadius}, 11)
            ->ink(pressed ? Ink::accent : Ink::primary);
    };
    // Qt emits toggled on a change and not for the state at the start, so the first look is set by
    // hand. Later looks follow the signal, which covers a state set by code as well as a click.
    dress(on);
    QObject::connect(toggle, &QAbstractButton::toggled, toggle, dress);
    return toggle;
}

Background::Failed Ui::showingProblem(Label* message, Action refresh)
{
    // The message is set before refresh runs, so refresh can already count on it. The label is
    // held by pointer and must live as long as the handler may be called.
    return [message, refresh = std::move(refresh)](const Problem& problem) {
        message->setText(problem.errorDescription);
        refresh();
    };
}

} // namespace parvalo
