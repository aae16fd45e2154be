/*
 * Builds the entries that the home board lists, each with a title, a symbol, a tint and the action
 * that opens it. The to() overloads and toUtility make one entry; names, favourites and recents
 * collect them from the tool screens, utilities and workflows. The actions hold a reference to the
 * Home, which must outlive them, but capture the screen, utility or recipe by value.
 */
#include "ui/home/Shortcut.h"

#include "platform/base/Settings.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Home.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

constexpr qsizetype mostRecents = 8;

// The caller supplies the action, since favourites go through openUtility and recents through
// showUtility.
Shortcut toUtility(Utility utility, Action open)
{
    return {utility.rawValue(), utility.icon(), Tint::cyan, false, std::move(open)};
}

// Screens are tried first, then utilities, then workflows by title, so an id that fits several
// yields the earliest.
std::optional<Shortcut> named(Home& home, const QString& id, const QList<Recipe>& workflows)
{
    for (const ToolScreen screen : ToolScreen::allCases()) {
        if (Favourites::id(screen) == id)
            return Shortcut::to(home, screen);
    }
    for (const Utility utility : Utility::allCases()) {
        if (Favourites::id(utility) == id)
            return toUtility(utility, [&home, utility] { home.showUtility(utility); });
    }
    const auto recipe = std::ranges::find(workflows, id, &Recipe::title);
    return recipe == workflows.end() ? std::nullopt : std::optional(Shortcut::to(home, *recipe));
}

} // namespace

Shortcut Shortcut::to(Home& home, ToolScreen screen)
{
    return {screen.title(), screen.icon(), screen.tint(), true, [&home, screen] { home.openScreen(screen); }};
}

Shortcut Shortcut::to(Home& home, const Recipe& recipe)
{
    return {recipe.title, Kinds::icon(recipe), recipe.job.tint(), false, [&home, recipe] { home.present(recipe); }};
}

QList<Shortcut> Shortcut::names(Home& home, Job job)
{
    QList<Shortcut> entries;
    for (const ToolScreen screen : ToolScreen::allCases()) {
        // A screen with several jobs is listed under its first alone, so jobs() must not be empty.
        if (screen.jobs().first() == job)
            entries.append(to(home, screen));
    }
    for (const Recipe& recipe : home.list()) {
        if (recipe.job == job)
            entries.append(to(home, recipe));
    }
    return entries;
}

QList<Shortcut> Shortcut::favourites(Home& home)
{
    const QByteArray pins = Settings::pins.value();
    const QSet<QString> ids = Pins::decode(pins);
    QList<Shortcut> entries;
    for (const ToolScreen screen : ToolScreen::allCases()) {
        if (ids.contains(Favourites::id(screen)))
            entries.append(to(home, screen));
    }
    for (const Utility utility : Favourites::tools(pins))
        entries.append(toUtility(utility, [&home, utility] { home.openUtility(utility); }));
    for (const Recipe& recipe : Favourites::workflows(pins, home.saved()))
        entries.append(to(home, recipe));
    return entries;
}

QList<Shortcut> Shortcut::recents(Home& home, const QStringList& ids)
{
    // Saved ones come first, so a saved workflow hides a default with the same title.
    const QList<Recipe> workflows = home.saved() + Recipe::defaults();
    QList<Shortcut> entries;
    // The cut comes before the lookup: if two of the first eight ids name nothing, six entries
    // result and a ninth id isn't drawn on.
    for (const QString& id : ids.mid(0, mostRecents)) {
        if (const std::optional<Shortcut> entry = named(home, id, workflows))
            entries.append(*entry);
    }
    return entries;
}

} // namespace parvalo
