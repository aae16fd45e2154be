/*
 * Turns the result of building a recipe into one line of text, so tests can compare workflows and
 * error messages alike. The wording of shared messages is kept here too, and must match the
 * planner's exactly.
 */
#pragma once

#include "planning/Glance.h"
#include "support/Support.h"

namespace parvalo {

/// "Images: Resize 800, Add prefix ‘a’, PNG", or the message of the Problem.
inline QString outcomeOf(const std::function<Recipe()>& build)
{
    const auto [recipe, note] = Glance::of(build);
    if (!recipe)
        return note;
    QStringList steps;
    for (const Step& step : recipe->pipeline) {
        steps.append(step.op.rawValue());
        // Settings appear only for tools that take them: Resize prints its 1200, Greyscale stands
        // alone.
        if (step.op.tool().number)
            steps.last().append(u" %1"_s.arg(step.number));
        if (step.op.tool().text)
            steps.last().append(u" ‘%1’"_s.arg(step.value));
    }
    return recipe->job.rawValue() + u": "_s + steps.join(u", ");
}

inline QString notUnderstood(const QString& words)
{
    return u"“%1” isn’t something this app does yet. Try wording like “resize to 1200 px”, “convert to WebP”, "
           u"“merge”, “sort lines” or “prefix shop-”."_s.arg(words);
}

inline const QString needsLossyOutput = u"A quality percentage needs JPEG, WebP or HEIC output."_s;

} // namespace parvalo
