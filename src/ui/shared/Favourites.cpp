/*
 * Works out what is starred from an encoded set of ids, and changes that set and the recents. The
 * readers filter the catalogues by the pins they are given, so an id that matches nothing has no
 * effect. The writers go through tryUpdate(), which computes the new value from the one that the
 * setting passes in.
 */
#include "ui/shared/Favourites.h"

#include "planning/Recipes.h"
#include "platform/base/Json.h"
#include "platform/base/Problem.h"
#include "platform/base/Settings.h"

namespace parvalo {
namespace {

constexpr qsizetype mostRecents = 12;

// The first accepted recipe of a title wins, so the order of the candidates is their priority. A
// refused one doesn't use up its title: a later recipe of the same name can still be kept.
QList<Recipe> firstOfEachTitle(const QList<Recipe>& candidates, const std::function<bool(const Recipe&)>& accepts)
{
    QList<Recipe> kept;
    QSet<QString> titles;
    for (const Recipe& recipe : candidates) {
        if (!titles.contains(recipe.title) && accepts(recipe)) {
            titles.insert(recipe.title);
            kept.append(recipe);
        }
    }
    return kept;
}

/// A star or a recent that can't be written stays as it was, which the screens show. There is nothing more to tell.
template <class Value>
void tryUpdate(const Setting<Value>& setting, const auto& change)
{
    try {
        setting.update(change);
    } catch (const Problem&) {
    }
}

} // namespace

QString Favourites::id(Utility utility)
{
    // The prefix keeps a utility apart from a screen with the same raw value.
    return u"tool:"_s + utility.rawValue();
}

QString Favourites::id(ToolScreen screen)
{
    return u"screen:"_s + screen.rawValue();
}

QList<Utility> Favourites::tools(const QByteArray& pins)
{
    const QSet<QString> ids = Pins::decode(pins);
    QList<Utility> starred = Utility::allCases();
    starred.removeIf([&](Utility utility) { return !ids.contains(id(utility)); });
    return starred;
}

QList<Recipe> Favourites::workflows(const QByteArray& pins, const QList<Recipe>& saved)
{
    const QSet<QString> ids = Pins::decode(pins);
    return firstOfEachTitle(saved + Recipe::defaults(),
                            [&](const Recipe& recipe) { return ids.contains(recipe.title); });
}

QByteArray Favourites::toggled(const QString& id, const QByteArray& pins)
{
    QStringList ids = Pins::decode(pins).values();
    if (!ids.removeOne(id))
        ids.append(id);
    // A set yields its values in no fixed order; sorting gives the same ids the same bytes.
    ids.sort();
    return Json(ids).data();
}

void Favourites::toggle(const QString& id)
{
    tryUpdate(Settings::pins, [&](const QByteArray& pins) { return toggled(id, pins); });
}

QList<Recipe> Favourites::shortlist(const QList<Recipe>& saved, const QSet<QString>& pins, const Intake& intake,
                                    std::optional<Job> job, const QString& search, qsizetype limit)
{
    QList<Recipe> candidates = saved + Recipe::defaults();
    // Stable, so saved ones still precede ready-made ones within each part. With A and B saved, C
    // and D ready-made, and B and D starred, the order becomes B, D, A, C.
    std::ranges::stable_partition(candidates, [&](const Recipe& recipe) { return pins.contains(recipe.title); });
    const bool showsAI = Settings::aiVisible.value();
    const auto matches = Recipes::finder(search);
    const auto suits = [&](const Recipe& recipe) {
        return (showsAI || !recipe.usesAI()) && intake.allows(recipe.job) && (!job || recipe.job == *job)
               && matches(recipe);
    };
    // Cut after filtering, so refused recipes don't count towards the limit.
    return firstOfEachTitle(candidates, suits).mid(0, limit);
}

void Recents::note(const QString& id)
{
    tryUpdate(Settings::recents, [&](QStringList ids) {
        // Removed before it goes in front, so a repeat only moves: noting c in a, b, c gives c, a,
        // b. A thirteenth id pushes out the oldest.
        ids.removeAll(id);
        ids.prepend(id);
        return ids.mid(0, mostRecents);
    });
}

} // namespace parvalo
