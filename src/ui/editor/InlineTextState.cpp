/*
 * Holds the input, the recipe and the outcome of one run, and announces changes with changed().
 * New text or new steps go through restart(), which drops the outcome and may start a delayed run;
 * process() starts one without the delay. Both call reset() first, so the old run is cancelled and
 * its outcome gone before the next begins.
 */
#include "ui/editor/InlineTextState.h"

#include "model/OpCases.h"
#include "planning/Recipes.h"
#include "processors/text/InlineText.h"
#include "ui/kit/Clipboard.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

constexpr qsizetype mostAutomaticBytes = 65'536;
constexpr std::chrono::milliseconds typingDelay(250);

} // namespace

InlineTextState::InlineTextState(QString draft)
    : input(std::move(draft))
{
}

void InlineTextState::setRecipe(const Recipe* current)
{
    // Two nulls count as the same too. The recipe is replaced even then, as its other fields may
    // differ, but the result stays.
    const bool hasSameSteps = current ? recipe && recipe->pipeline == current->pipeline : !recipe;
    recipe = current ? std::optional(*current) : std::nullopt;
    if (hasSameSteps)
        Q_EMIT changed();
    else
        restart();
}

void InlineTextState::setInput(const QString& text)
{
    if (std::exchange(input, text) != text)
        restart();
}

void InlineTextState::paste()
{
    // Pasting the text that is already there still answers a complaint about the clipboard.
    if (const QString text = Clipboard::text(); !text.isEmpty()) {
        input = text;
        return restart();
    }
    reset();
    problem = u"The clipboard has no text."_s;
    Q_EMIT changed();
}

void InlineTextState::copyResult()
{
    copied = result && Clipboard::copy(*result);
    Q_EMIT changed();
}

void InlineTextState::process()
{
    reset();
    if (recipe)
        startAfter({});
}

void InlineTextState::reset()
{
    m_run.cancel();
    result.reset();
    problem.reset();
    copied = false;
    Q_EMIT changed();
}

bool InlineTextState::canRun() const
{
    return recipe && !input.isEmpty() && !Recipes::fault(*recipe);
}

bool InlineTextState::runsByItself() const
{
    // UTF-8 never takes fewer bytes than UTF-16 has units, so this cheap test spares long texts
    // the conversion below. 30,000 euro signs pass it but fail there, with 90,000 bytes.
    if (!canRun() || recipe->pipeline.size() != 1 || input.size() > mostAutomaticBytes)
        return false;
    const Op op = recipe->pipeline.first().op;
    return Kinds::developerOps().contains(op) && !op.isAny({Op::xml, Op::uuid})
           && input.toUtf8().size() <= mostAutomaticBytes;
}

void InlineTextState::restart()
{
    reset();
    if (runsByItself())
        startAfter(typingDelay);
}

void InlineTextState::startAfter(std::chrono::milliseconds delay)
{
    // The work gets copies of the recipe and the input, so it doesn't depend on the fields while
    // it runs.
    m_run.after(delay).start([recipe = *recipe, text = input] { return Recipes::transformInline(recipe, text); },
                             [this](const QString& text) {
                                 result = text;
                                 Q_EMIT changed();
                             },
                             [this](const Problem& failure) {
                                 problem = failure.errorDescription;
                                 Q_EMIT changed();
                             });
    Q_EMIT changed();
}

} // namespace parvalo
