/*
 * A button that opens a popover, asks the AI a question in words and applies the answer. Each
 * factory supplies a Run, which does the asking and returns an Action; go() starts it through
 * m_asking and calls the Action on success. A Problem is kept in m_problem and shown, with the
 * popover left open. refresh() brings the button and popover in line with the current state.
 */
#include "ui/steps/AskAI.h"

#include "planning/AIStatus.h"
#include "ui/kit/Kit.h"

namespace parvalo {
namespace {

constexpr int fieldWidth = 300;
constexpr int inset = 14;

} // namespace

AskAI* AskAI::forPattern(const QString& placeholder, std::function<void(const QString&)> apply)
{
    // The bind splits the work in two: AITools::pattern() is called while the Run executes, but
    // `apply` waits until the returned Action is called.
    return new AskAI(AITools::Question::pattern, u"Write the pattern from a description"_s, placeholder,
                     [apply](const QString& text) { return std::bind(apply, AITools::pattern(text)); });
}

AskAI* AskAI::forColumn(const QStringList& headers, std::function<void(qint64)> apply)
{
    return new AskAI(
        AITools::Question::column, u"Pick the column by meaning"_s, u"the customer's email"_s,
        [headers, apply](const QString& text) { return std::bind(apply, AITools::column(text, headers)); });
}

AskAI::AskAI(AITools::Question question, const QString& prompt, const QString& placeholder, Run run)
    : m_question(question)
    , m_prompt(prompt)
    , m_placeholder(placeholder)
    , m_run(std::move(run))
{
    symbol(u"sparkles"_s)->plain()->ink(Tint::purple)->tip(prompt)->onClick([this] { open(); });
    connect(&AIStatus::shared(), &AIStatus::changed, this, [this] { refresh(); });
    refresh();
}

void AskAI::open()
{
    const QPointer<AskAI> self(this); // The popover closes a moment after the button has gone.
    const auto go = [self] {
        if (self)
            self->go();
    };
    TextField* field = Ui::field(m_placeholder, [self](const QString& text) {
        if (!self)
            return;
        // Kept in the button and not just in the field, so that reopening the popover brings the
        // text back.
        self->m_text = text;
        self->refresh();
    });
    m_problemLine = Ui::message({}, Font::caption);
    m_caption = Ui::note({}, Font::caption);
    m_go = Ui::button({}, go)->prominent();
    Column content{Ui::label(m_prompt, Font::headline), field->setText(m_text)->onSubmit(go), m_problemLine,
                   Row{m_caption, Stretch{}, m_go}};
    m_popover = Popover::show(this, fieldWidth + 2 * inset, content.spacing(10).padding(inset));
    field->setFocus();
    // The labels and the button were made empty and get their words here. It must follow the
    // assignment of m_popover, without which refresh() returns early.
    refresh();
}

void AskAI::go()
{
    // Submitting from the field also leads here, past the disabled button, so both conditions are
    // tested again.
    if (m_text.isEmpty() || m_asking.isRunning())
        return;
    m_problem.clear();
    // The task gets its own copies of the Run and the text, so typing on meanwhile doesn't alter
    // the question.
    m_asking.start([run = m_run, text = m_text] { return run(text); },
                   [this](const Action& apply) {
                       if (m_popover)
                           m_popover->dismiss();
                       apply();
                   },
                   [this](const Problem& problem) {
                       m_problem = problem.errorDescription;
                       refresh();
                   });
    // Comes after the start, so that isRunning() can turn the title to "Working…" and disable the
    // button.
    refresh();
}

void AskAI::refresh()
{
    shown(AITools::canAsk());
    const QString caption = AITools::caption(m_question);
    // The widgets below belong to the popover and are touched only while it is there; whether the
    // button shows is settled before that.
    if (!m_popover)
        return;
    const bool busy = m_asking.isRunning();
    m_problemLine->setText(m_problem);
    m_caption->setText(caption);
    m_go->setTitle(busy ? u"Working…"_s : u"Use AI"_s)->enabled(!busy && !m_text.isEmpty());
}

} // namespace parvalo
