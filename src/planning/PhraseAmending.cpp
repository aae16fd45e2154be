/*
 * Changes an existing workflow as one sentence asks. amend() hides quoted texts behind
 * placeholders, splits the sentence into clauses and hands them in order to a single Amendment,
 * which tries each clause as a move, then as a removal, and last as steps to add or change. A
 * clause sees the result of the ones before it, so “step 2” counts the steps as they stand by
 * then. The work is done on a copy, so a Problem thrown halfway leaves the caller's recipe as it
 * was.
 */
#include "planning/Phrasebook.h"

#include "model/OpCases.h"
#include "planning/Attempt.h"
#include "planning/Recipes.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Phrasebook {
namespace {

const Regex& removal()
{
    static const Regex pattern =
        anchored(u"(?:remove|delete|drop|no|without|skip|take out|get rid of)(?: the)? (.+?)(?: step)?"_s);
    return pattern;
}

const Regex& motion()
{
    static const Regex pattern = anchored(u"move (?:the )?(.+?)(?: step)? (?:to (?:the )?)?"
                                          u"(up|down|first|last|top|start|beginning|end|bottom|earlier|later)"_s);
    return pattern;
}

const Regex& position()
{
    static const Regex pattern = anchored(uR"(step (\d+))"_s);
    return pattern;
}

// Indexes count from zero and stay within the pipeline: with last = 3, “down” from 3 stays at 3.
// Directions are compared in lower case, so the caller has to lower them first.
qsizetype destination(const QString& direction, qsizetype from, qsizetype last)
{
    if (direction == u"up" || direction == u"earlier")
        return std::max<qsizetype>(from - 1, 0);
    if (direction == u"down" || direction == u"later")
        return std::min(from + 1, last);
    return direction == u"last" || direction == u"end" || direction == u"bottom" ? last : 0;
}

/// "redact Bob" names only the step that hides Bob, so that removing it uncovers nobody else.
bool namesStep(const Parsed& parsed, const Step& step)
{
    const auto asksForStep = [&](const Option& option) {
        const bool isOtherText = isRedaction(step.op) && option.value && !Unicode::equal(*option.value, step.value);
        return option.ops.contains(step.op) && !isOtherText;
    };
    return std::ranges::any_of(parsed.found,
                               [&](const Match& phrase) { return std::ranges::any_of(phrase.options, asksForStep); });
}

/// Applies the clauses of one sentence to a copy of a workflow.
class Amendment {
public:
    Amendment(Recipe recipe, QStringList quoted)
        : m_recipe(std::move(recipe))
        , m_quoted(std::move(quoted))
    {
    }

    const Recipe& recipe() const { return m_recipe; }

    void apply(const QString& clause)
    {
        if (move(clause) || remove(clause))
            return;
        for (const Match& phrase : scan(clause, m_quoted).found)
            add(phrase);
    }

private:
    bool move(const QString& clause)
    {
        const auto parts = groups(motion(), clause);
        if (!parts)
            return false;
        const QList<qsizetype> named = targets(parts->first(), m_recipe, m_quoted);
        if (named.isEmpty())
            throw Problem(u"“%1” isn’t a step in this workflow."_s.arg(quotedAgain(parts->first(), m_quoted)));
        // When several steps fit, only the first one moves. A step was found, so the pipeline
        // isn't empty and size() - 1 is a valid index.
        QList<Step>& pipeline = m_recipe.pipeline;
        pipeline.move(named.first(), destination(Unicode::lower(parts->last()), named.first(), pipeline.size() - 1));
        return true;
    }

    /// Answers false when no step is named, since "remove background" may just as well ask for one.
    bool remove(const QString& clause)
    {
        const auto parts = groups(removal(), clause);
        if (!parts)
            return false;
        // "background" alone names nothing, so there it is the whole clause that names the step.
        const QString phrase = Phrasebook::named(clause) == Op(Op::cutout) ? clause : parts->first();
        QList<qsizetype> named = targets(phrase, m_recipe, m_quoted);
        // “remove step 9” can't be a wish to add something, so it ends here instead of falling
        // through to add().
        if (named.isEmpty() && position().occursIn(phrase))
            throw Problem(u"This workflow has %1 steps."_s.arg(m_recipe.pipeline.size()));
        if (named.isEmpty())
            return false;
        // targets() lists positions in ascending order, so taking the last one first keeps the
        // others right. With 0 and 2, removing 0 first would shift the step at 2 to 1.
        while (!named.isEmpty())
            m_recipe.pipeline.removeAt(named.takeLast());
        return true;
    }

    void add(const Match& phrase)
    {
        if (phrase.quality)
            return setQuality(m_recipe, phrase.number);
        const Option* option = phrase.optionAmong(m_recipe.choices());
        if (!option && phrase.optional)
            return;
        if (!option)
            throw Problem(u"“%1” isn’t available for %2 workflows."_s.arg(phrase.phrase, m_recipe.job.rawValue()));

        for (const Op op : option->ops)
            addOrChange(op, *option);
        if (!option->ops.contains(Op::resize) || !option->number)
            return;
        for (Step& step : m_recipe.pipeline) {
            if (step.op == Op::pad)
                step.number = m_recipe.limit();
        }
    }

    /// Null when a step is to be added. A redaction's text is replaced only where there is no doubt which one is meant:
    /// "redact Alice and redact Bob" must leave neither name readable.
    Step* stepToChange(Op op, const Option& option)
    {
        // These point into the pipeline, so they hold only until a step is added or removed.
        // addOrChange() writes through the result without doing either in between.
        QList<Step*> candidates;
        for (Step& step : m_recipe.pipeline) {
            if (step.op == op)
                candidates.append(&step);
        }
        if (!isRedaction(op) || !option.value)
            return candidates.value(0);
        for (Step* step : std::as_const(candidates)) {
            if (Unicode::equal(step->value, *option.value))
                return step;
        }
        // If the sentence has just added Alice's step, that step is the one candidate but is in
        // m_named, so Bob gets a step of his own. Two or more candidates without the same text
        // also lead to a new step.
        return candidates.size() == 1 && !m_named.contains(candidates.first()->id) ? candidates.first() : nullptr;
    }

    void addOrChange(Op op, const Option& option)
    {
        Step added = step(op, option);
        Step* existing = stepToChange(op, option);
        if (!existing) {
            if (op == Op::pad && !option.number && m_recipe.limit() > 0)
                added.number = m_recipe.limit();
            m_named.insert(added.id);
            return Recipes::insert(m_recipe, added);
        }
        m_named.insert(existing->id);
        if (op.tool().number && option.number)
            existing->number = added.number;
        // A number counts as well, because step() turns the 3 of “first 3 pages” into the text
        // “1-3”.
        if (op.tool().text && (option.value || option.number))
            existing->value = added.value;
    }

    Recipe m_recipe;
    QStringList m_quoted;
    QSet<QUuid> m_named; ///< The steps that this sentence has added or changed.
};

} // namespace

QList<qsizetype> targets(const QString& phrase, const Recipe& recipe, const QStringList& quoted)
{
    if (const auto parts = groups(position(), phrase)) {
        // Positions are given from one: in a workflow of three, “step 3” gives index 2, and “step
        // 0” or “step 4” gives no position. A number that can't be read becomes 0 and ends the
        // same way.
        const qint64 number = Numbers::integer(parts->first()).value_or(0);
        return number >= 1 && number <= recipe.pipeline.size() ? QList<qsizetype>{number - 1} : QList<qsizetype>();
    }
    // A phrase that scan() refuses names no step. The callers decide what that means: move()
    // throws, while remove() lets the clause be tried as an addition.
    const Parsed parsed = attempt([&] { return scan(phrase, quoted); }).value_or(Parsed());
    QList<qsizetype> positions;
    for (qsizetype index = 0; index < recipe.pipeline.size(); ++index) {
        if (namesStep(parsed, recipe.pipeline[index]))
            positions.append(index);
    }
    return positions;
}

Recipe amend(const Recipe& recipe, const QString& sentence)
{
    const auto [text, quoted] = protectDescription(sentence);
    const QStringList changes = clauses(text);
    if (changes.isEmpty())
        throw Problem(u"Describe a change."_s);

    Amendment amendment(recipe, quoted);
    for (const QString& clause : changes)
        amendment.apply(clause);
    if (amendment.recipe().pipeline == recipe.pipeline)
        throw Problem(u"The workflow already does that. Nothing changed."_s);
    // Checked once after the last clause, so a clause may leave a state that a later one puts
    // right.
    amendment.recipe().validate();
    return amendment.recipe();
}

} // namespace parvalo::Phrasebook
