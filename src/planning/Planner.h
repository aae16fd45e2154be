#pragma once

#include "model/Recipe.h"
#include "planning/Plan.h"

#include <functional>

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

// With a model. These wait for it, so they are not for the interface thread; they can be cancelled.

/// The whole chain: offline, then the on-device model, then the person's own provider.
Recipe draft(const QString& description, std::optional<Job> prefer = {});
/// The first two links of that chain.
Recipe onDevice(const QString& description, std::optional<Job> prefer = {});
/// What `edit` makes of the change, else what `draft` makes of the workflow and the change together.
Recipe revise(const Recipe& recipe, const QString& change);

/// Whether the on-device model is there and the person allows it. Cheap on the interface thread: see AIStatus.
bool modelAvailable();

// The cloud planner. Only the application fills these hooks, before anything runs.
extern std::function<CloudPlan(const QString& description, std::optional<Job> prefer)> cloud;
extern std::function<bool()> cloudReady;
Recipe fromCloud(const CloudPlan& plan, const QString& description, std::optional<Job> prefer);

} // namespace parvalo::Planner
