// What the editor does in the background: runs, previews and refinements.
#include "ui/editor/EditorState.h"

#include "engine/Engine.h"
#include "engine/ExportRecord.h"
#include "engine/Notify.h"
#include "model/OpCases.h"
#include "model/Preferences.h"
#include "planning/AIAccess.h"
#include "planning/Planner.h"
#include "ui/kit/Labels.h"

#include <QDateTime>

namespace parvalo {
namespace {

// reset() cancels a refresh that is still waiting, so step edits at 0 and 300 ms give one preview,
// started at about 800 ms.
constexpr std::chrono::milliseconds previewDelay(500);

using SharedSample = std::shared_ptr<const Sample>;

auto rendering(const Recipe& recipe, const QString& file, const QStringList& batch)
{
    // Captures copies, so that the work in the background doesn't read fields that may be edited
    // meanwhile.
    return [=] { return std::make_shared<const Sample>(Sample::render(recipe, file, batch)); };
}

} // namespace

bool Recipes::livePreview(const Recipe& recipe)
{
    // An expression may take long on what it is given, so it is only tried when asked.
    const auto takesExpression = [](const Step& step) { return step.op.tool().rule == Tool::TextRule::expression; };
    // updatePreview() asks for no consent, unlike start(), so workflows that use AI must fail this
    // test.
    return (recipe.job == Job::image || recipe.job == Job::text || recipe.job == Job::csv) && !recipe.usesAI()
           && !recipe.hasAny({Op::cutout, Op::read, Op::barcode})
           && std::ranges::none_of(recipe.pipeline, takesExpression);
}

void EditorState::start(Work work, const QString& selected)
{
    if (!canStart())
        return;
    // Stored before consent is asked for, since consentWanted() carries no file and the second
    // call to start() may rely on this one.
    if (!selected.isEmpty())
        selection = selected;
    if (const auto provider = AIAccess::consentNeeded(recipe)) {
        Q_EMIT changed();
        Q_EMIT consentWanted(*provider, work);
    } else if (work == Work::preview) {
        renderPreview();
    } else if (const auto destination = Preferences::destination(files)) {
        runInto(*destination);
    } else {
        Q_EMIT destinationWanted();
    }
}

void EditorState::begin(Work work, const QString& firstStatus)
{
    // After a run this is false, so a hidden preview stays hidden. A preview that was asked for is
    // renewed after step edits even while m_hidden is set.
    m_wantsPreview = work == Work::preview;
    m_cancelling = false;
    reset(false);
    progress = 0;
    status = firstStatus;
}

void EditorState::renderPreview()
{
    if (selection.isEmpty())
        selection = files.first();
    begin(Work::preview, u"Rendering preview…"_s);
    m_work.start(
        rendering(recipe, selection, files),
        [this](const SharedSample& sample) {
            preview = sample;
            Q_EMIT changed();
        },
        [this](const Problem& problem) { setMessage(problem.errorDescription); },
        [this] { setMessage(Labels::cancelledNothingExported); });
    // begin() sends no signal, so the views are told here, once the work has been started and
    // busy() can show it.
    Q_EMIT changed();
}

void EditorState::runInto(const QString& destination)
{
    // Checked again, because the files or steps may have changed while a destination was being
    // chosen.
    if (!canStart())
        return;
    begin(Work::run, Labels::preparing);
    const auto showProgress = [this](qsizetype finished, const QString& name) {
        progress = finished;
        // Names that still arrive after cancelWork() must not overwrite "Cancelling…"; the count
        // goes on.
        if (!m_cancelling)
            status = name;
        Q_EMIT changed();
    };
    // A password left over from a protect step that was removed isn't handed to the engine.
    const auto key = recipe.has(Op::protect) ? std::optional(password) : std::nullopt;
    const auto run = [recipe = recipe, files = files, destination, key, showProgress](const Background::Post& post) {
        const QString folder =
            Engine::run(recipe, files, destination, key, [&](qsizetype finished, const QString& name) {
                // showProgress writes fields of this object, so it is posted rather than called
                // from within the run.
                post(std::bind(showProgress, finished, name));
            });
        ExportRecord::add(recipe.title, recipe.job, files, {folder});
        return folder;
    };
    m_work.start(
        run,
        [this, started = QDateTime::currentDateTime()](const QString& folder) {
            Notify::completed(recipe.title, files.size(), folder, started);
            finishRun(folder);
        },
        [this](const Problem& problem) { setMessage(problem.errorDescription); },
        [this] { setMessage(Labels::cancelledNothingExported); });
    Q_EMIT changed();
}

void EditorState::finishRun(const QString& folder)
{
    // Reached after success alone, so the passwords stay for another try when a run fails or is
    // cancelled.
    output = folder;
    password.clear();
    confirm.clear();
    Q_EMIT changed();
}

void EditorState::revise()
{
    if (busy() || change.isEmpty())
        return;
    const bool wasRefreshing = refreshing();
    m_refresh.cancel();
    m_cancelling = false;
    progress = 0;
    status = u"Revising…"_s;
    // Whatever comes of it, a preview that was about to be renewed must not stay as if it were current.
    const auto end = [this, wasRefreshing] {
        // setSteps() may already have begun a new refresh, and then a second one isn't needed.
        if (wasRefreshing && !refreshing())
            updatePreview();
        Q_EMIT changed();
    };
    m_work.start([recipe = recipe, words = change] { return Planner::revise(recipe, words); },
                 [this, end](const Recipe& revised) {
                     // A revision that comes in after cancelling is dropped, and its words stay in
                     // the refine box.
                     if (!m_cancelling) {
                         change.clear();
                         message.clear();
                         // Set first, because setSteps() leads to issue(), which can depend on the
                         // title. Undo brings back steps, not the earlier title.
                         recipe.title = revised.title;
                         setSteps(revised.pipeline);
                     }
                     end();
                 },
                 [this, end](const Problem& problem) {
                     if (!m_cancelling)
                         message = problem.errorDescription;
                     end();
                 },
                 end);
    Q_EMIT changed();
}

void EditorState::cancelWork()
{
    m_work.stop();
    m_cancelling = true;
    status = u"Cancelling…"_s;
    Q_EMIT changed();
}

void EditorState::togglePreview()
{
    // True when there is something to hide, shown or on its way. It stays true after hiding, so
    // edits don't bring the preview back until one is asked for.
    m_hidden = preview || refreshing();
    if (!m_hidden)
        return start(Work::preview);
    m_wantsPreview = false;
    m_refresh.cancel();
    preview.reset();
    Q_EMIT changed();
}

void EditorState::reset(bool keepingPreview)
{
    m_refresh.cancel();
    message.clear();
    output.clear();
    if (!keepingPreview)
        preview.reset();
}

void EditorState::updatePreview()
{
    if (takesText() || (m_hidden && !m_wantsPreview) || files.isEmpty() || issue() || !Recipes::livePreview(recipe))
        return;
    if (!files.contains(selection))
        selection = files.first();
    m_wantsPreview = true;
    m_refresh.after(previewDelay)
        .start(
            rendering(recipe, selection, files),
            [this](const SharedSample& sample) {
                preview = sample;
                Q_EMIT changed();
            },
            [this](const Problem& problem) {
                // The old preview shows the workflow before the edit, so it goes when the new one
                // fails.
                preview.reset();
                setMessage(problem.errorDescription);
            });
}

} // namespace parvalo
