#pragma once

#include "model/Recipe.h"

#include <functional>

/// The person's own workflows. Observe Settings::recipes to follow them.
namespace parvalo::SavedWorkflows {

/// From the current store, or from that of earlier versions while it is empty. None when it can't be read.
QList<Recipe> all();
/// Stores what `change` makes of the list. Throws a Problem, and writes nothing, when the store can't be read or the
/// new list wouldn't read back.
void update(const std::function<void(QList<Recipe>&)>& change);
/// Copies the workflows of earlier versions into an empty store. Throws a Problem when they can't be read.
void migrate();

} // namespace parvalo::SavedWorkflows
