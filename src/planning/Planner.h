#pragma once

#include "model/Recipe.h"

/// Turns a description in plain words into a workflow, by the cheapest means that works. Failures are Problems.
namespace parvalo::Planner {

/// Fewer characters than this are not worth planning.
constexpr qsizetype shortestDescription = 3;

// Rules alone. These are quick enough for every keystroke, on any thread.

/// A ready-made workflow by its title, else what the Phrasebook makes of it, else what the older rules do.
Recipe offline(const QString& description, std::optional<Job> prefer = {});
/// The older rules, which know a few sentences that the Phrasebook doesn't.
Recipe legacy(const QString& description);
/// The older rules for a change such as "remove step 2" or "800 px". The steps may come back as they were.
Recipe legacyEdit(const Recipe& recipe, const QString& sentence);
/// What legacyEdit makes of the sentence when that changes the steps, else what Phrasebook::amend does.
Recipe edit(const Recipe& recipe, const QString& sentence);

} // namespace parvalo::Planner
