/*
 * Stacks two columns in one panel and shows one at a time: the plan while the state has no
 * outcome, the result once it has one. Each column registers an observer that reads the state
 * again and rewrites its own labels and buttons, so no text is carried over from one to the other.
 * The start buttons of both lead to the same function, which settles the destination before the
 * state runs. One more observer watches for the moment at which the job goes, and has the outcome
 * or the message announced.
 */
#include "ui/tools/RunCard.h"

#include "model/Preferences.h"
#include "ui/kit/Announce.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Reveal.h"
#include "ui/tools/Areas.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/ToolTexts.h"

namespace parvalo {

RunCard::RunCard(ToolState& state)
    : m_state(state)
{
    m_message = Ui::message({}, Font::caption)->lines(8);
    Announce::asAlert(m_message);
    state.observe(m_message, [this] { m_message->setText(m_state.message); });
    surface({Ink::panel, Areas::panelRadius})->set(Column{plan(), result(), m_message}.padding(Areas::panelPadding));
    // After the others, so that what it says and where it goes are shown.
    state.observe(this, [this] {
        // The former value is swapped out in the same step, so the ending is told once, on the
        // update where a job has gone, and not on later ones.
        const bool busy = m_state.activeJob().has_value();
        if (std::exchange(m_wasBusy, busy) && !busy)
            tellHowItEnded();
    });
}

QWidget* RunCard::plan()
{
    Label* line = Ui::label({}, Font(22).bold())->lines(2);
    Label* status = Ui::note({}, Font::callout)->lines(3);
    Button* cancel = Ui::button(Labels::cancel, [this] { m_state.cancel(); });
    auto* spinner = new Spinner;
    Box* busy = Row{spinner, cancel}.box();
    Button* start = Ui::button({}, [this] { run(); })->prominent(m_state.screen.tint())->shortcut(u"⌘Return"_s);
    Box* all = Column{line, status, Row{busy, Stretch{}, start}}.box();
    m_state.observe(all, [=, this] {
        all->shown(!m_state.outcome);
        line->setText(ToolTexts::planLine(m_state));
        status->setText(ToolTexts::statusLine(m_state))->ink(m_state.issue() ? Ink(Tint::orange) : Ink(Ink::secondary));
        start->setTitle(ToolTexts::runLabel(m_state))->enabled(m_state.canRun());
        // Once Cancel goes, the keyboard stays in the card, where a second Return doesn't leave the screen.
        const auto job = m_state.activeJob();
        // Asked before the row is hidden below, since a hidden widget loses the focus and the
        // question would come too late.
        if (!job && cancel->hasFocus())
            Focus::moveTo(start);
        // A tool run counts the file it is working on, from 1: those before it are done.
        if (job)
            spinner->setProgress(std::max<qsizetype>(job->done - 1, 0), job->count);
        busy->shown(job.has_value());
    });
    return all;
}

QWidget* RunCard::result()
{
    Label* line = m_saved = Ui::label({}, Font(26).bold());
    Announce::asAlert(line);
    Label* detail = Ui::note({}, Font::callout);
    // The click reads the outcome without a check: the column that holds the button is shown only
    // while there is one.
    Button* reveal = m_reveal =
        Ui::button(Labels::showInFinder, [this] { Reveal::item(this, m_state.outcome->output); });
    Button* again = Ui::button(u"Run again"_s, [this] { run(); });
    Box* all = Column{line, detail, Row{reveal, Stretch{}, again}}.box();
    m_state.observe(all, [=, this] {
        all->shown(m_state.outcome.has_value());
        // Without an outcome the labels keep their former text, unseen.
        if (!m_state.outcome)
            return;
        line->setText(ToolTexts::savedLine(m_state));
        detail->setText(ToolTexts::doneDetail(m_state));
        again->enabled(m_state.canRun());
    });
    return all;
}

void RunCard::tellHowItEnded()
{
    // An outcome goes before a message. With neither, the job ends in silence.
    if (m_state.outcome) {
        Announce::now(m_saved);
        Focus::offerTo(m_reveal);
    } else if (!m_state.message.isEmpty()) {
        Announce::now(m_message);
    }
}

void RunCard::run()
{
    // A destination from the preferences starts the run at once. Otherwise it starts from the
    // panel's callback, so this can return before anything runs.
    if (const auto destination = Preferences::destination(m_state.files))
        return m_state.run(*destination);
    const FilePanel panel{.message = Labels::resultsGoIntoNewFolder, .prompt = u"Save here"_s};
    Dialogs::chooseFolder(this, panel, [this](const QString& folder) { m_state.run(folder); });
}

} // namespace parvalo
