/*
 * Gathers tools, capture actions, utilities and workflows into one SearchHits, either all of them
 * or those that match a query. Workflows pass through offered(), which drops AI ones while they
 * are hidden and repeated titles; the other lists are filtered by matching(). only() then cuts a
 * result down to one kind, and title() counts what is left.
 */
#include "ui/shared/SearchHits.h"

#include "planning/Recipes.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"

#include <QSet>

namespace parvalo {
namespace {

QList<Recipe> offered(const QList<Recipe>& saved, const std::function<bool(const Recipe&)>& accepts)
{
    const bool showsAI = Settings::aiVisible.value();
    QList<Recipe> kept;
    QSet<QString> titles;
    for (const Recipe& recipe : saved + Recipe::defaults()) {
        if ((!showsAI && recipe.usesAI()) || !accepts(recipe))
            continue;
        titles.insert(Unicode::nfc(Unicode::lower(recipe.title)));
        // The set grows only for a new title. With two kept, a third title makes it 3 > 2 and is
        // added; a repeat leaves 2 > 2 and is skipped. Saved workflows come first in the loop, so
        // they win over a default whose title differs only in case. One that was filtered out
        // above never claims its title.
        if (titles.size() > kept.size())
            kept.append(recipe);
    }
    return kept;
}

template <class Entry>
QList<Entry> matching(QList<Entry> entries, const QString& query)
{
    entries.removeIf([&](const Entry& entry) { return !entry.matches(query); });
    return entries;
}

} // namespace

SearchHits SearchHits::find(const QString& query, const QList<Recipe>& saved, const Intake& files)
{
    const QString words = Unicode::trimWhiteSpace(query);
    if (words.isEmpty())
        return {};
    const auto matches = Recipes::finder(words);
    const auto suitsFiles = [&](Job job) { return files.allows(job); };

    SearchHits hits;
    hits.workflows = offered(saved, [&](const Recipe& recipe) { return suitsFiles(recipe.job) && matches(recipe); });
    hits.screens = matching(ToolScreen::shown(), words);
    // One suitable kind is enough to keep a screen; a screen that lists no kinds is dropped, even
    // without files.
    hits.screens.removeIf([&](ToolScreen screen) { return std::ranges::none_of(screen.jobs(), suitsFiles); });
    if (files.urls.isEmpty()) {
        hits.capture = matching(CaptureAction::offered(), words);
        hits.developer = matching(Utility::allCases(), words);
    }
    return hits;
}

SearchHits SearchHits::everything(const QList<Recipe>& saved)
{
    // Filled by position, so the order must follow that of the fields in SearchHits.
    return {ToolScreen::shown(), CaptureAction::offered(), Utility::allCases(),
            offered(saved, [](const Recipe&) { return true; })};
}

SearchHits SearchHits::only(BrowseKind kind) const
{
    switch (kind) {
    case BrowseKind::tools: return {.screens = screens};
    case BrowseKind::capture: return {.capture = capture};
    case BrowseKind::developer: return {.developer = developer};
    case BrowseKind::workflows: return {.workflows = workflows};
    case BrowseKind::everything: break;
    }
    return *this;
}

QString SearchHits::title(BrowseKind kind) const
{
    // Indexed by the value of BrowseKind, so the words must keep its order. The assertion checks
    // only that there are as many words as kinds.
    constexpr QStringView words[] = {u"Everything", u"Tools", u"Capture", u"Developer", u"Workflows"};
    static_assert(std::size(words) == browseKindCount);
    return u"%1 %2"_s.arg(words[int(kind)]).arg(only(kind).total());
}

} // namespace parvalo
