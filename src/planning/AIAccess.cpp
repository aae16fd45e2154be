/*
 * Decides where AI steps run. For one operation, route picks this computer, a provider or a reason
 * why neither will do. problem and consentNeeded put a recipe's AI steps through it in pipeline
 * order and return the first obstacle, so a recipe without AI steps passes both.
 */
#include "planning/AIAccess.h"

#include "planning/Planner.h"
#include "planning/Providers.h"

namespace parvalo {
namespace {

QList<AIAccess> routesOf(const Recipe& recipe)
{
    QList<AIAccess> routes;
    for (const Step& step : recipe.pipeline) {
        if (step.op.isAI())
            routes.append(AIAccess::route(step.op));
    }
    return routes;
}

} // namespace

AIAccess AIAccess::route(Op op)
{
    if (!op.needsVision() && Planner::modelAvailable())
        return {.onDevice = true};
    if (const auto provider = Providers::usable())
        return {.provider = provider};
    // A text operation gets here only when the on-device model isn't available either, so its
    // reason names both ways out.
    return {.unavailable =
                op.needsVision() ? u"Needs your own AI key"_s : u"Needs Apple Intelligence or your own AI key"_s};
}

std::optional<QString> AIAccess::problem(const Recipe& recipe)
{
    for (const AIAccess& access : routesOf(recipe)) {
        if (access.unavailable)
            return access.unavailable;
    }
    return {};
}

std::optional<Provider> AIAccess::consentNeeded(const Recipe& recipe)
{
    for (const AIAccess& access : routesOf(recipe)) {
        if (access.provider && !Providers::hasConsent(*access.provider))
            return access.provider;
    }
    return {};
}

QString AIAccess::badge(Op op)
{
    const AIAccess access = route(op);
    if (access.provider)
        return u"Sends content to "_s + access.provider->title();
    return access.unavailable.value_or(u"Runs on this Mac"_s);
}

} // namespace parvalo
