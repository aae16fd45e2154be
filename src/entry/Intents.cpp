/*
 * Looks up stored workflows for outside callers and runs one on the files they hand in. Both
 * `perform` functions first settle on a recipe, from a title or from a description, and throw a
 * Problem when there is none. `IntentRunner::run` then copies the suitable files into a private
 * folder, runs the engine on the copies and keeps that folder for the results. The queries read
 * the workflow list afresh on each call and return only titles and summaries.
 */
#include "entry/Intents.h"

#include "engine/Engine.h"
#include "entry/Cli.h"
#include "files/FreeNames.h"
#include "files/Intake.h"
#include "files/TemporaryFolders.h"
#include "model/Pins.h"
#include "planning/Attempt.h"
#include "planning/Planner.h"
#include "planning/Recipes.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/PrivateFolder.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"

#include <algorithm>
#include <mutex>

namespace parvalo {
namespace {

constexpr qsizetype mostMatches = 60;

/// The caller takes the results after the answer, so their folder stays while the program runs. Its lock lets a later
/// run remove it once the program has gone, however it ended.
void keepWhileRunning(PrivateFolder folder)
{
    // Callers on several threads share the list, so it is locked. It only grows: a folder pushed
    // here outlasts the call that made it.
    static std::mutex mutex;
    static std::vector<PrivateFolder> kept;
    const std::lock_guard lock(mutex);
    kept.push_back(std::move(folder));
}

QList<WorkflowEntity> entitiesOf(const QList<Recipe>& recipes)
{
    QList<WorkflowEntity> entities;
    for (const Recipe& recipe : recipes)
        entities.append({recipe.title, recipe.summary()});
    return entities;
}

/// The caller's name is only ever a name, never a path.
QString safeName(const IntentFile& file, qsizetype index)
{
    // "../a.pdf" is cut to "a.pdf". A name with nothing usable left gets its position instead, so
    // the first file becomes "File 1".
    const QString name = Path::name(QString(file.name).remove(QChar::Null));
    const bool isUsable = !name.isEmpty() && name != u"/" && name != u"." && name != u"..";
    return isUsable ? name : u"File %1"_s.arg(index + 1);
}

QStringList suitingCopies(const QList<IntentFile>& files, Job job, const QString& folder)
{
    Files::createFolder(folder);
    FreeNames names;
    QStringList copies;
    for (qsizetype index = 0; index < files.size(); ++index) {
        const IntentFile& file = files[index];
        // One FreeNames serves the whole batch, since two files may arrive under the same name.
        const QString copy = names.next(folder, safeName(file, index));
        // Asked before the copy exists, so a file that doesn't suit the job costs no copying.
        if (!Intake::suits(copy, job))
            continue;
        // The path wins when both are given. With neither, an empty file is written.
        if (file.path.isEmpty())
            Files::write(copy, file.data);
        else
            Files::copy(file.path, copy);
        copies.append(copy);
    }
    return copies;
}

} // namespace

QList<WorkflowEntity> WorkflowQuery::entities(const QStringList& identifiers)
{
    const QList<Recipe> workflows = Cli::workflows();
    QList<Recipe> named;
    for (const QString& identifier : identifiers) {
        // The title found must also equal the identifier, or it is left out. The answer follows
        // the order of the identifiers, and a repeated one appears twice.
        if (const auto recipe = Cli::titled(identifier, workflows); recipe && Unicode::equal(recipe->title, identifier))
            named.append(*recipe);
    }
    return entitiesOf(named);
}

QList<WorkflowEntity> WorkflowQuery::entitiesMatching(const QString& text)
{
    QList<Recipe> workflows = Cli::workflows();
    // Filtering comes before the cut, so the limit counts matches rather than workflows looked
    // through.
    workflows.removeIf(std::not_fn(Recipes::finder(text)));
    return entitiesOf(workflows.mid(0, mostMatches));
}

QList<WorkflowEntity> WorkflowQuery::suggestedEntities()
{
    QList<Recipe> workflows = Cli::workflows();
    const QSet<QString> pins = Pins::stored();
    // Stable, so each group keeps its order: A, B, C with only C pinned becomes C, A, B.
    std::ranges::stable_partition(workflows, [&](const Recipe& recipe) { return pins.contains(recipe.title); });
    return entitiesOf(workflows);
}

QStringList IntentRunner::run(const QList<IntentFile>& files, const Recipe& recipe)
{
    PrivateFolder work = Engine::temporaryFolder();
    const QStringList copies = suitingCopies(files, recipe.job, work.file(u"in"_s));
    if (copies.isEmpty())
        throw Problem(u"None of these files work with %1."_s.arg(recipe.title));
    // The results are listed before the folder is handed over. If anything throws earlier, `work`
    // is still a local and isn't kept.
    const QStringList results = Files::list(Engine::run(recipe, copies, work.path()));
    keepWhileRunning(std::move(work));
    return results;
}

QStringList RunWorkflowIntent::perform(const QString& workflow, const QList<IntentFile>& files)
{
    // By the whole title: after a rename, a looser match could run another workflow with nobody watching.
    const auto recipe = Cli::titled(workflow, Cli::workflows());
    if (!recipe)
        throw Problem(u"The workflow “%1” no longer exists."_s.arg(workflow));
    return IntentRunner::run(files, *recipe);
}

QStringList DescribeWorkflowIntent::perform(const QString& text, const QList<IntentFile>& files)
{
    const QString description = Unicode::trimWhiteSpace(text);
    // Only the first file's name guides the planner, whatever the others are.
    const auto prefer = files.isEmpty() ? std::nullopt : std::optional(Intake::classify(files.first().name));
    std::optional<Recipe> recipe;
    // A description that is too short never reaches the planner, and ends in the same Problem as
    // one that yields no recipe.
    if (Unicode::count(description) >= Planner::shortestDescription)
        recipe = attempt([&] { return Planner::offline(description, prefer); });
    if (!recipe)
        throw Problem(u"Couldn't turn “%1” into steps."_s.arg(text));
    return IntentRunner::run(files, *recipe);
}

} // namespace parvalo
