#pragma once

#include "model/Recipe.h"

#include <functional>

/// What editing and searching ask of a workflow.
namespace parvalo::Recipes {

struct Fault {
    std::optional<QUuid> step;
    QString message;
    bool operator==(const Fault&) const = default;
};

/// The first rule that the workflow breaks, or nothing when it is valid.
std::optional<Fault> fault(const Recipe& recipe);
/// Adds a step where it belongs. An output step takes the place of the present one.
void insert(Recipe& recipe, const Step& step);
/// Accepts the workflows that mention every word of the query, or have a step that the query asks for.
std::function<bool(const Recipe&)> finder(const QString& query);
/// One-tap changes to offer: those that Planner::edit can make to this workflow.
QStringList refinements(const Recipe& recipe);

} // namespace parvalo::Recipes
