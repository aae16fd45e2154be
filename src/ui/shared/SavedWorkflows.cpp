/*
 * Reads and rewrites the list of workflows kept in Settings::recipes, with read() choosing the
 * older store while that one is empty.
 */
#include "ui/shared/SavedWorkflows.h"

#include "platform/base/Problem.h"
#include "platform/base/Settings.h"

namespace parvalo::SavedWorkflows {
namespace {

QList<Recipe> read(const QByteArray& current)
{
    return Recipe::load(current.isEmpty() ? Settings::legacyRecipes.value() : current);
}

} // namespace

QList<Recipe> all()
{
    try {
        return read(Settings::recipes.value());
    } catch (const Problem&) {
        return {};
    }
}

void update(const std::function<void(QList<Recipe>&)>& change)
{
    Settings::recipes.update([&](const QByteArray& current) {
        QList<Recipe> recipes = read(current);
        change(recipes);
        const QByteArray encoded = Recipe::encode(recipes);
        // The result is dropped: decoding is only a check, and a Problem thrown here leaves before
        // the new bytes are returned.
        Recipe::load(encoded);
        return encoded;
    });
}

void migrate()
{
    // The empty change is enough, since read() supplies the old list and update() stores it in the
    // current place.
    if (Settings::recipes.value().isEmpty() && !Settings::legacyRecipes.value().isEmpty())
        update([](QList<Recipe>&) {});
}

} // namespace parvalo::SavedWorkflows
