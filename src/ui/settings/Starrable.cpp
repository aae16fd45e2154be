/*
 * Turns screens, utilities and workflows into rows of one form. starred() narrows each kind to the
 * pinned ones and hands them to among(), so both lists share one order.
 */
#include "ui/settings/Starrable.h"

#include "platform/base/Settings.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/SavedWorkflows.h"

namespace parvalo {

QList<Starrable> Starrable::among(const SearchHits& hits)
{
    QList<Starrable> items;
    for (const ToolScreen screen : hits.screens)
        items.append({Favourites::id(screen), screen.title(), screen.promise(), screen.icon(), screen.tint()});
    for (const Utility utility : hits.developer)
        items.append({Favourites::id(utility), utility.rawValue(), utility.detail(), utility.icon(), Tint::cyan});
    // The title serves as the id too, so a renamed workflow no longer matches its old star.
    for (const Recipe& recipe : hits.workflows)
        items.append({recipe.title, recipe.title, recipe.summary(), Kinds::icon(recipe), recipe.job.tint()});
    return items;
}

QList<Starrable> Starrable::starred()
{
    const QByteArray pins = Settings::pins.value();
    // Starts from the shown screens, so one that isn't shown is left out even while its id is
    // pinned.
    QList<ToolScreen> screens = ToolScreen::shown();
    screens.removeIf([ids = Pins::decode(pins)](ToolScreen screen) { return !ids.contains(Favourites::id(screen)); });
    return among({.screens = screens,
                  .developer = Favourites::tools(pins),
                  .workflows = Favourites::workflows(pins, SavedWorkflows::all())});
}

} // namespace parvalo
