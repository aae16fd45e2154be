/*
 * Lays out the input, the result and the buttons, and keeps them in step with an InlineTextState.
 * Clicks and typing end in a call on the state, which changes its fields and emits changed(); that
 * signal leads to refresh(), which sets the widgets from those fields. Running takes one step
 * more, as it may ask for consent before the state starts to work.
 */
#include "ui/editor/InlineTextPane.h"

#include "planning/AIAccess.h"
#include "ui/editor/Consent.h"
#include "ui/editor/EditorTexts.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/kit/TextEditor.h"

namespace parvalo {
namespace {

/// Laying out megabytes would stall the window. "Copy result" takes all of it.
constexpr qsizetype longestShownResult = 500'000;

QString shownPart(const QString& result)
{
    if (result.size() <= longestShownResult)
        return result;
    // A character outside the basic plane takes two UTF-16 units. If unit 500,000 is the second of
    // a pair, its first half would stay behind at 499,999, so the cut moves one unit back.
    const bool cutsPair = result[longestShownResult].isLowSurrogate();
    return result.left(longestShownResult - cutsPair) + u"\n…"_s;
}

QString notice(const InlineTextState& state)
{
    if (state.problem)
        return *state.problem;
    if (!state.result)
        return state.running() ? u"Processing…"_s : u"Run the workflow to see the result."_s;
    // With text in the result the notice is empty, which hides its label.
    return state.result->isEmpty() ? u"The result is empty."_s : QString();
}

} // namespace

InlineTextPane::InlineTextPane(Job job, const QString& draft)
    : m_state(draft)
    , m_clear(Ui::button(Labels::clear, [this] { m_state.setInput({}); }))
    , m_input(Ui::textEditor(u"Workflow input"_s, [this](const QString& text) { m_state.setInput(text); }))
    , m_copy(Ui::button({}, [this] { m_state.copyResult(); }))
    , m_result(Ui::textEditor(u"Workflow result"_s)->readOnly()->styled(Font::body.mono()))
    , m_notice(Ui::note()->hiddenWhenEmpty())
    , m_footer(Ui::note({}, Font::caption))
    , m_cancel(Ui::button(Labels::cancel, [this] { m_state.reset(); }))
    , m_run(Ui::button(u"Run workflow"_s, [this] { run(); })->prominent()->shortcut(u"⌘Return"_s))
{
    m_input->styled(Font::body.mono())->placeholder(u"Paste or type here…"_s);
    set(Column{Row{Ui::label(job == Job::csv ? u"CSV input"_s : u"Input"_s)->symbol(u"text.cursor"_s), Stretch{},
                   m_clear, Ui::button(u"Paste"_s, [this] { paste(); })},
               Column{m_input}.padding(8).on(Ink::panel, 12),
               Row{Ui::label(u"Result"_s)->symbol(u"text.alignleft"_s), Stretch{}, m_copy},
               Column{m_notice->on({}, 2, 2), m_result}.padding(12).on(Ink::panel, 12)->tall(),
               Row{m_footer, Stretch{}, m_cancel, m_run}}
            .spacing(10));
    connect(&m_state, &InlineTextState::changed, this, [this] { refresh(); });
    // The state emits nothing while it is constructed, so the first fill is made by hand, once all
    // widgets exist.
    refresh();
}

void InlineTextPane::setRecipe(const Recipe* recipe)
{
    shown(recipe != nullptr);
    // This emits changed() even when the steps are the same, so refresh() follows in either case.
    m_state.setRecipe(recipe);
}

void InlineTextPane::focusInput()
{
    m_input->setFocus();
}

void InlineTextPane::paste()
{
    m_state.paste();
    if (!m_state.input.isEmpty())
        focusInput();
}

void InlineTextPane::run()
{
    // Needs a recipe. The button is enabled only while canRun() holds, which includes having one.
    if (const auto provider = AIAccess::consentNeeded(*m_state.recipe))
        askForConsent(this, *provider, [this] { m_state.process(); });
    else
        m_state.process();
}

void InlineTextPane::refresh()
{
    const QString result = m_state.result.value_or(QString());
    const auto sending = m_state.recipe ? EditorTexts::sending(*m_state.recipe) : std::nullopt;
    m_clear->enabled(!m_state.input.isEmpty());
    // After typing this is the text that the editor has just reported; after Clear or Paste it can
    // be new to it.
    m_input->setText(m_state.input);
    m_copy->setTitle(m_state.copied ? Labels::copied : Labels::copyResult)->enabled(!result.isEmpty());
    m_result->setText(shownPart(result))->shown(!result.isEmpty());
    m_notice->setText(notice(m_state))->ink(m_state.problem ? Ink(Tint::orange) : Ink(Ink::secondary));
    m_footer->setText(sending.value_or(u"On this Mac"_s) + u" · No entry in History"_s);
    m_cancel->shown(m_state.running());
    m_run->shown(!m_state.running())->enabled(m_state.canRun());
}

} // namespace parvalo
