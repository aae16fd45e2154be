/*
 * Lays out the workflow editor and links its widgets to an EditorState, which holds the recipe,
 * files, progress and results. Widgets pass edits to the state; its changed signal leads to
 * refresh(), which sets the widgets from the state again. When a run needs a folder or consent,
 * the state signals for it, the editor asks, and the answer goes back to the state to continue.
 * Saving is left to a callback that throws Problem on failure.
 */
#include "ui/editor/Editor.h"

#include "model/OpCases.h"
#include "planning/AIAccess.h"
#include "processors/text/InlineText.h"
#include "ui/editor/Consent.h"
#include "ui/editor/EditorTexts.h"
#include "ui/editor/FilePane.h"
#include "ui/editor/InlineTextPane.h"
#include "ui/editor/StepsColumn.h"
#include "ui/kit/Announce.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/Reveal.h"
#include "ui/shared/Windows.h"

namespace parvalo {

using Work = EditorState::Work;

// The make… methods run in the order they are listed and fill the member pointers that refresh()
// uses, so signals are connected and refresh() is called only after the layout exists.
Editor::Editor(const Home::Editing& opening, std::function<void(const Recipe&)> save)
    : Sheet(864, 622)
    , m_state(opening.recipe, opening.files)
    , m_save(std::move(save))
{
    setAccessibleName(u"Workflow editor"_s);
    Column{m_header = makeHeader(),
           m_aiLine = makeAILine(),
           opening.note ? Ui::banner(u"sparkles"_s, *opening.note, Tint::purple)->lines(3)->tip(*opening.note)
                        : nullptr,
           m_mainRow = makeMainRow(opening.draft),
           m_message = Ui::message()->lines(3),
           m_banner = makeBanner(),
           Divider{},
           m_progress = new ProgressRow([this] { m_state.cancelWork(); }),
           m_bottomBar = makeBottomBar(opening.existing)}
        .spacing(16)
        .padding(22)
        .attachTo(this);
    // A click outside the text fields takes the keyboard from them, so that ⌘Z is about the steps again.
    setFocusPolicy(Qt::ClickFocus);

    connect(&m_state, &EditorState::changed, this, [this] { refresh(); });
    connect(&m_state, &EditorState::destinationWanted, this, [this] { askForDestination(); });
    // Consent comes back later, so the wanted work is captured and started again from the
    // beginning once it is given.
    connect(&m_state, &EditorState::consentWanted, this, [this](Provider::Case provider, Work work) {
        askForConsent(this, provider, [this, work] { m_state.start(work); });
    });
    onDismiss(this, [this] { m_state.close(); });
    Announce::asAlert(m_message);
    // Decides which of the text and file panes is shown, so it comes before the keyboard focus is
    // placed.
    refresh();
    if (m_state.takesText())
        m_textPane->focusInput();
    else
        Focus::startAtFirstStop(this);
}

// Makes an editor that saves into `home` and keeps it told whether work is going on.
Editor* Editor::forHome(Home& home, const Home::Editing& opening)
{
    auto* editor = new Editor(opening, [&home](const Recipe& recipe) {
        home.save(recipe);
        // Home reports failure through its error text, whereas saveAs() expects an exception, so
        // one is turned into the other.
        if (!home.error.isEmpty())
            throw Problem(home.error);
    });
    const EditorState& state = editor->state();
    connect(&state, &EditorState::changed, &home, [&] { home.setEditorWorking(state.busy()); });
    return editor;
}

Box* Editor::makeHeader()
{
    constexpr Font font = Font::title2.bold();
    // Read once: refresh() doesn't update the icon or its tint, so they stay those of the job the
    // editor was opened with.
    const Job job = m_state.recipe.job;
    m_title = Ui::field(u"Workflow name"_s, [this](const QString& title) { m_state.setTitle(title); });
    m_share = Ui::iconButton(u"square.and.arrow.up"_s, u"Export recipe without files"_s, [this] { share(); });
    return Row{Ui::symbol(Kinds::icon(job), font, job.tint()), m_title->plain()->styled(font),
               m_share->styled(Font::title2)}
        .box();
}

Box* Editor::makeAILine()
{
    m_aiText = Ui::note({}, Font::callout)->lines(2)->wide();
    m_setUpAI = Ui::button(u"Set up AI"_s, [] { Windows::shared().showSettings(u"AI"_s); })->small();
    return Row{Ui::symbol(u"sparkles"_s, Font::body, Tint::purple), m_aiText, m_setUpAI}.padding(10).on(
        {Tint::purple, 0.08}, 10);
}

Box* Editor::makeMainRow(const QString& draft)
{
    m_steps = new StepsColumn(m_state);
    // Index 0 is typing and 1 is files; refresh() maps the state back in the same way, so both
    // must change together.
    m_inputSwitch =
        Ui::segmented({u"Paste or type"_s, u"Files"_s}, 0, [this](int index) { m_state.setTyping(index == 0); });
    m_textPane = new InlineTextPane(m_state.recipe.job, draft);
    m_filePane = new FilePane(m_state);
    Column right{m_inputSwitch->named(u"Input"_s), m_textPane, m_filePane};
    return Row{m_steps, Divider{}, right.spacing(12)}.spacing(16).top().box();
}

Box* Editor::makeBanner()
{
    m_exported = Ui::label(u"Export complete"_s, Font::body.medium(), Tint::mint)->symbol(u"checkmark.circle.fill"_s);
    Announce::asAlert(m_exported);
    m_reveal = Ui::button(Labels::showInFinder, [this] { Reveal::folder(this, m_state.output); });
    return Row{m_exported, Stretch{}, m_reveal}.box();
}

Box* Editor::makeBottomBar(bool existing)
{
    // Keeps the recipe's id, while “Save as new” makes a fresh one. Visibility is settled here for
    // good, since refreshBottom() only enables or disables this button.
    m_update = Ui::button(Labels::update, [this] { saveAs(m_state.recipe.id); })->shown(existing);
    m_saveAsNew = Ui::button(u"Save as new"_s, [this] { saveAs(QUuid::createUuid()); });
    m_previewToggle = Ui::button({}, [this] { m_state.togglePreview(); });
    m_run = Ui::button(u"Run…"_s, [this] { m_state.start(Work::run); })->prominent()->shortcut(u"⌘Return"_s);
    return Row{Ui::button(Labels::close, [this] { dismiss(); })->cancelAction(),
               m_update,
               m_saveAsNew,
               Stretch{},
               m_previewToggle,
               m_run}
        .box();
}

void Editor::share()
{
    Dialogs::saveFile(this, {.types = {u"application/json"_s}, .name = u"Workflow.json"_s},
                      [this](const QString& path) { m_state.exportTo(path); });
}

// Works on a copy, so a failed save leaves the id of the recipe being edited unchanged. On failure
// the message is shown and the editor stays open; only a successful save closes it.
void Editor::saveAs(const QUuid& id)
{
    Recipe saved = m_state.recipe;
    saved.id = id;
    try {
        m_save(saved);
    } catch (const Problem& problem) {
        return m_state.setMessage(problem.errorDescription);
    }
    // From the window, since the editor closes.
    Announce::say(this, u"Saved “%1”"_s.arg(saved.title));
    dismiss();
}

// Answers destinationWanted. The run goes on from the panel's callback, with the chosen folder.
void Editor::askForDestination()
{
    Dialogs::chooseFolder(this, {.message = Labels::resultsGoIntoNewFolder, .prompt = u"Export here"_s},
                          [this](const QString& folder) { m_state.runInto(folder); });
}

// Sets every widget from the state, and runs on each change, progress included. It must therefore
// bear being repeated, and anything meant to happen once needs a check for the transition, as at
// both ends of the work below.
void Editor::refresh()
{
    const Recipe& recipe = m_state.recipe;
    const bool busy = m_state.busy();
    // The keyboard would otherwise be passed on to whichever control is still enabled.
    if (busy && m_mainRow->isEnabled() && isEnabled())
        setFocus();
    setDismissible(!busy);
    m_header->enabled(!busy);
    m_mainRow->enabled(!busy);
    m_title->setText(recipe.title);
    m_share->enabled(!m_state.issue());

    // A recipe can use AI and still lack what it needs for it; the line then turns orange and
    // offers the setup button.
    const bool lacksAI = AIAccess::problem(recipe).has_value();
    m_aiLine->shown(recipe.usesAI());
    m_aiText->setText(EditorTexts::aiLine(recipe))->ink(lacksAI ? Ink(Tint::orange) : Ink(Ink::secondary));
    m_setUpAI->shown(lacksAI);

    m_steps->refresh();
    m_inputSwitch->setCurrent(m_state.typing ? 0 : 1)->shown(Recipes::acceptsInlineText(recipe));
    // A null recipe tells the pane that text isn't the input now; the file pane is shown in just
    // that case.
    m_textPane->setRecipe(m_state.takesText() ? &recipe : nullptr);
    m_filePane->shown(!m_state.takesText());
    m_filePane->refresh();

    m_message->setText(m_state.message)->tip(m_state.message);
    m_banner->shown(!m_state.output.isEmpty());
    refreshBottom();
    // exchange() yields the previous value, so this holds once, on the change from busy to idle:
    // for busy, busy, idle, idle it fires at the third. It comes last because the banner and its
    // button must be visible before they are announced and focused.
    if (std::exchange(m_wasBusy, busy) && !busy)
        tellHowWorkEnded();
}

// Output wins over a message, and focus goes to the button that reveals it. If both are empty,
// nothing is announced.
void Editor::tellHowWorkEnded()
{
    if (!m_state.output.isEmpty()) {
        Announce::now(m_exported);
        Focus::moveTo(m_reveal);
    } else if (!m_state.message.isEmpty()) {
        Announce::now(m_message);
    }
}

// The progress row and the buttons take turns, so Close and Run are out of reach while work goes
// on.
void Editor::refreshBottom()
{
    m_progress->shown(m_state.busy())->setProgress(m_state.progress, m_state.files.size(), m_state.status);
    m_bottomBar->shown(!m_state.busy());
    const bool isSound = !m_state.issue();
    m_update->enabled(isSound);
    m_saveAsNew->enabled(isSound);
    // Already reads “Hide preview” while a preview is still being made. The button is hidden for
    // typed text and for recipes with a protect step.
    m_previewToggle->setTitle(m_state.preview || m_state.refreshing() ? u"Hide preview"_s : u"Preview"_s)
        ->shown(!m_state.takesText() && !m_state.recipe.has(Op::protect))
        ->enabled(m_state.canStart());
    m_run->shown(!m_state.takesText())->enabled(m_state.canRun());
}

} // namespace parvalo
