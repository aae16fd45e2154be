/*
 * Words the cards and the list of the AI panel. onDevice and ownKey check whether their route can
 * be used and return a ready or an unready card, while uses is fixed text. Nothing is kept between
 * calls, so a caller has to ask again after AIStatus::changed to show a new state.
 */
#include "planning/AIOverviewContent.h"

#include "planning/AIStatus.h"
#include "planning/Planner.h"
#include "planning/Providers.h"

namespace parvalo::AIOverviewContent {
namespace {

// The sentences have no full stop, because onDevice adds one.
QString reason(LanguageModel::Availability availability)
{
    // Without a default, compilers can warn when an availability is added. refused leaves the
    // switch for the general sentence after it.
    switch (availability) {
    case LanguageModel::Availability::available: return u"Apple Intelligence is ready"_s;
    case LanguageModel::Availability::notEnabled: return u"Apple Intelligence is turned off"_s;
    case LanguageModel::Availability::modelNotReady: return u"Apple Intelligence is on but not ready yet"_s;
    case LanguageModel::Availability::refused: break;
    }
    return u"Apple Intelligence isn’t available"_s;
}

} // namespace

Card onDevice()
{
    const QString title = u"Apple Intelligence"_s;
    if (!Planner::modelAvailable())
        return {title, u"Not available. %1."_s.arg(reason(AIStatus::shared().model())), false};
    return {title,
            u"Ready on this Mac. Summarise, Translate and Tidy writing run here, and descriptions are planned here."_s,
            true};
}

Card ownKey()
{
    const QString title = u"Your own AI key"_s;
    const auto provider = Providers::usable();
    if (!provider)
        return {title, u"Not set up. Needed for Alt text, Extract fields and Name by content."_s, false};
    const QString model = Providers::model(*provider).value_or(QString());
    // Passing both values to one arg call keeps a % in the provider's title from being taken for a
    // place to fill.
    return {title, u"%1 · %2. Image steps and anything Apple Intelligence can’t do."_s.arg(provider->title(), model),
            true};
}

QList<Use> uses()
{
    return {
        {u"text.magnifyingglass"_s, u"Describe a workflow and Refine"_s,
         u"Turns plain words into steps when the built-in reader can’t."_s},
        {u"textformat"_s, u"Regex steps and the Regex tester"_s,
         u"Write the pattern from a description, then test it."_s},
        {u"tablecells"_s, u"CSV column steps"_s,
         u"Pick a column by meaning, such as “the email column”. Only header names are sent."_s},
        {u"magnifyingglass"_s, u"Search and the launcher"_s,
         u"When nothing matches, build a workflow from what you typed."_s},
    };
}

} // namespace parvalo::AIOverviewContent
