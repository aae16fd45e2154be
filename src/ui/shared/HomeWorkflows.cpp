/*
 * Creates, imports, saves and removes workflows. New and imported ones go to present(), which
 * offers them to the editor without storing them. Changes to the saved list go through record(),
 * which has SavedWorkflows::update() apply them and then shows the Saved category. A Problem
 * thrown while importing or storing is caught here and becomes the text for setError().
 */
#include "ui/shared/Home.h"

#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "ui/shared/SavedWorkflows.h"

namespace parvalo {
namespace {

constexpr qsizetype importLimit = 256 * 1024;
constexpr qint64 newJpegQuality = 85;

Problem tooLarge()
{
    return Problem(u"Choose a workflow under 256 KB."_s);
}

} // namespace

QList<Recipe> Home::saved() const
{
    return SavedWorkflows::all();
}

QList<Job> Home::newWorkflowKinds() const
{
    QList<Job> kinds = Job::allCases();
    kinds.removeIf([this](Job job) { return !batch.allows(job); });
    return kinds;
}

void Home::newWorkflow(Job job)
{
    QList<Step> steps;
    if (job == Job::image)
        steps.append(Step(Op::jpeg, newJpegQuality));
    if (job == Job::hash)
        steps.append(Step(Op::sha));
    present(Recipe::withSteps(u"New workflow"_s, job, steps));
}

void Home::importData(const QByteArray& json)
{
    // The limit itself is refused: 262,143 bytes pass and 262,144 don't. A read that was cut off
    // at importLimit is therefore turned away and not parsed as a fragment.
    if (json.size() >= importLimit)
        throw tooLarge();
    Recipe recipe = Recipe::fromJson(Json::parse(json));
    recipe.validate();
    recipe.id = QUuid::createUuid(); // So that saving it never replaces a saved workflow.
    present(recipe);
}

void Home::importFile(const QString& path)
{
    try {
        // A pipe or a device has no size, and reading it might never end.
        if (const auto info = Files::tryInfo(path); !info || info->type == Files::Info::Type::other)
            throw tooLarge();
        importData(Files::readStart(path, importLimit));
    } catch (const Problem& problem) {
        setError(u"Cannot open workflow. "_s + problem.errorDescription);
    }
}

void Home::importPasted(const QString& text)
{
    try {
        importData(text.toUtf8());
    } catch (const Problem& problem) {
        setError(u"Paste a valid workflow JSON object. "_s + problem.errorDescription);
    }
}

void Home::record(const std::function<void(QList<Recipe>&)>& change)
{
    try {
        SavedWorkflows::update(change);
    } catch (const Problem& problem) {
        // Returning here keeps the message, which error.clear() below would wipe, and leaves the
        // person in the category where they were.
        return setError(u"Could not update saved workflows. Existing data preserved. "_s + problem.errorDescription);
    }
    error.clear();
    showCategory(Category::saved);
}

void Home::save(const Recipe& recipe)
{
    record([&](QList<Recipe>& recipes) {
        // Matched by id, not by title. Saving a changed B into A, B, C gives B, A, C; a workflow
        // with a new id removes nothing and just goes in front.
        recipes.removeIf([&](const Recipe& each) { return each.id == recipe.id; });
        recipes.prepend(recipe);
    });
}

void Home::removeSaved(const QUuid& id)
{
    record([&](QList<Recipe>& recipes) { recipes.removeIf([&](const Recipe& each) { return each.id == id; }); });
}

} // namespace parvalo
