/*
 * Runs the builder and the summary in one try, so a Problem from either becomes the note.
 */
#include "planning/Glance.h"

#include "platform/base/Problem.h"

namespace parvalo {

Glance Glance::of(const std::function<Recipe()>& build)
{
    try {
        const Recipe recipe = build();
        return {recipe, recipe.summary()};
    } catch (const Problem& problem) {
        return {std::nullopt, problem.errorDescription};
    }
}

} // namespace parvalo
