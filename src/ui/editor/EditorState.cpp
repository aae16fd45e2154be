/*
 * Changes a workflow and its input for the views, and signals changed() so that they can read the
 * fields again. Step edits build a new list and pass it to setSteps(), which records it for undo
 * and hands it to showSteps(); undo and redo go to showSteps() directly. File edits meet in
 * setFiles(). Both showSteps() and setFiles() clear what described the old input with reset() and
 * then call updatePreview(), so an edit of steps or files that bypassed them would leave a stale
 * preview.
 */
#include "ui/editor/EditorState.h"

#include "files/Intake.h"
#include "model/OpCases.h"
#include "planning/AIAccess.h"
#include "planning/AIStatus.h"
#include "planning/Recipes.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"
#include "processors/text/InlineText.h"

namespace parvalo {

// The members are initialised in the order in which the header declares them, so typing can rely
// on recipe and files. It must not look at chosenFiles, which has been moved from by then.
EditorState::EditorState(Recipe opened, QStringList chosenFiles)
    : recipe(std::move(opened))
    , files(std::move(chosenFiles))
    , typing(files.isEmpty() && Recipes::acceptsInlineText(recipe))
{
    connect(&AIStatus::shared(), &AIStatus::changed, this, &EditorState::changed);
    updatePreview();
}

std::optional<QString> EditorState::issue() const
{
    if (const auto fault = Recipes::fault(recipe))
        return fault->message;
    if (const auto problem = AIAccess::problem(recipe))
        return *problem + u". Set it up in Settings → AI."_s;
    return {};
}

bool EditorState::takesText() const
{
    // typing is only the wish. It stays set when an edit leaves a workflow that can't take text,
    // and counts again once undo brings one back.
    return typing && Recipes::acceptsInlineText(recipe);
}

bool EditorState::canRun() const
{
    return canStart() && (!recipe.has(Op::protect) || (!password.isEmpty() && password == confirm));
}

QString EditorState::sampleFile() const
{
    const auto found =
        std::ranges::find_if(files, [this](const QString& file) { return Intake::classify(file) == recipe.job; });
    return found == files.end() ? QString() : *found;
}

void EditorState::setTitle(const QString& title)
{
    // Read before the title changes, because afterwards a missing name would no longer show as the
    // fault.
    const bool wasBlocked = issue().has_value();
    recipe.title = title;
    // Edits that were made while it had no name went without a preview.
    if (wasBlocked && !preview)
        updatePreview();
    Q_EMIT changed();
}

qsizetype EditorState::positionOf(const QUuid& step) const
{
    const auto found = std::ranges::find(recipe.pipeline, step, &Step::id);
    return found == recipe.pipeline.end() ? -1 : found - recipe.pipeline.begin();
}

void EditorState::editStep(const QUuid& step, const std::function<void(Step&)>& edit)
{
    QList<Step> steps = recipe.pipeline;
    // An id that is no longer there leaves the list as it was, and showSteps() then keeps the
    // preview.
    if (const qsizetype position = positionOf(step); position >= 0)
        edit(steps[position]);
    setSteps(steps);
}

void EditorState::setNumber(const QUuid& step, qint64 number)
{
    editStep(step, [&](Step& edited) { edited.number = number; });
}

void EditorState::setValue(const QUuid& step, const QString& value)
{
    editStep(step, [&](Step& edited) { edited.value = value; });
}

void EditorState::insert(Op op)
{
    Recipe longer = recipe;
    Recipes::insert(longer, Step::example(op));
    setSteps(longer.pipeline);
}

void EditorState::removeStep(const QUuid& step)
{
    QList<Step> steps = recipe.pipeline;
    steps.removeIf([&](const Step& each) { return each.id == step; });
    setSteps(steps);
}

void EditorState::shift(const QUuid& step, int offset)
{
    QList<Step> steps = recipe.pipeline;
    const qsizetype from = positionOf(step);
    if (from < 0 || from + offset < 0 || from + offset >= steps.size())
        return;
    steps.swapItemsAt(from, from + offset);
    setSteps(steps);
}

bool EditorState::relocate(const QString& payload, const QUuid& target)
{
    const auto dragged = Uuid::parse(payload);
    // The payload must be spelled exactly as Uuid::text() writes it, so other text that merely
    // parses as an id is refused.
    if (busy() || !dragged || Uuid::text(*dragged) != payload)
        return false;
    const qsizetype from = positionOf(*dragged);
    const qsizetype to = positionOf(target);
    if (from < 0 || to < 0 || from == to)
        return false;
    QList<Step> steps = recipe.pipeline;
    // The step takes the target's index: in A B C D, A dropped on C gives B C A D, and D dropped
    // on B gives A D B C.
    steps.move(from, to);
    setSteps(steps);
    return true;
}

void EditorState::undo()
{
    showSteps(edits.undo(recipe.pipeline));
}

void EditorState::redo()
{
    showSteps(edits.redo(recipe.pipeline));
}

void EditorState::setSteps(const QList<Step>& steps)
{
    edits.record(recipe.pipeline, steps, StepHistory::Clock::now());
    showSteps(steps);
}

void EditorState::showSteps(const QList<Step>& steps)
{
    // exchange() puts the new steps in place first, so issue() and takesText() below judge the new
    // workflow.
    if (std::exchange(recipe.pipeline, steps) != steps) {
        // The old preview stays, dimmed, only while a new one is on its way.
        reset(m_wantsPreview && Recipes::livePreview(recipe) && !issue() && !takesText());
        updatePreview();
    }
    Q_EMIT changed();
}

void EditorState::setChange(const QString& words)
{
    change = words;
    Q_EMIT changed();
}

void EditorState::exportTo(const QString& path)
{
    try {
        Files::replace(path, recipe.toJson().data());
    } catch (const Problem& problem) {
        setMessage(problem.errorDescription);
    }
}

void EditorState::setTyping(bool on)
{
    const bool tookText = takesText();
    typing = on;
    if (takesText() != tookText) {
        reset(false);
        updatePreview();
    }
    Q_EMIT changed();
}

void EditorState::add(const QStringList& paths)
{
    QStringList all = files + paths;
    // The first of two equal paths keeps its place: a, b plus b, c gives a, b, c.
    all.removeDuplicates();
    setFiles(all);
}

void EditorState::removeFile(const QString& path)
{
    QStringList rest = files;
    rest.removeAll(path);
    setFiles(rest);
}

void EditorState::moveFileUp(qsizetype position)
{
    if (position < 1 || position >= files.size())
        return;
    QStringList swapped = files;
    swapped.swapItemsAt(position, position - 1);
    setFiles(swapped);
}

void EditorState::clearFiles()
{
    setFiles({});
}

void EditorState::setFiles(const QStringList& paths)
{
    // Adding files that are all listed already ends here, so the message, the results and the
    // preview stay.
    if (std::exchange(files, paths) == paths)
        return;
    reset(false);
    // While the preview is hidden, this keeps updatePreview() from making one for the new files.
    m_wantsPreview = false;
    if (!files.contains(selection))
        selection.clear();
    updatePreview();
    Q_EMIT changed();
}

void EditorState::setPassword(const QString& text)
{
    password = text;
    Q_EMIT changed();
}

void EditorState::setConfirm(const QString& text)
{
    confirm = text;
    Q_EMIT changed();
}

void EditorState::setMessage(const QString& text)
{
    message = text;
    Q_EMIT changed();
}

} // namespace parvalo
