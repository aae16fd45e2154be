/*
 * Lets the user star tools and workflows from one list that has two uses. With an empty search
 * field it shows the favourites, and with a query it shows what the search finds. Both kinds of
 * result become Starrable items and pass through list() and row(), where a StarButton changes the
 * favourite. The stored pins and recipes are observed, so the favourites follow changes made here
 * or elsewhere.
 */
#include "ui/settings/Pages.h"

#include "platform/base/Settings.h"
#include "ui/kit/Labels.h"
#include "ui/settings/PageParts.h"
#include "ui/settings/Starrable.h"
#include "ui/shared/SavedWorkflows.h"
#include "ui/shared/StarButton.h"

namespace parvalo {
namespace {

constexpr qsizetype mostMatches = 20;

Item row(const Starrable& item)
{
    return Row{
        Ui::iconBadge(item.symbol, item.tint, 32, 8),
        Column{Ui::label(item.title, Font::body.medium())->lines(1), Ui::note(item.detail, Font::callout)->lines(1)}
            .spacing(2),
        Stretch{}, new StarButton(item.id, item.title)}
        .spacing(12)
        .padding(16, 10);
}

Item list(const QString& title, const QList<Starrable>& items)
{
    Column rows;
    for (const Starrable& item : items) {
        if (!rows.isEmpty())
            rows.add(PageParts::rowDivider());
        rows.add(row(item));
    }
    return new SettingsGroup(title, rows);
}

/// The favourites, or while there is a search, what it finds.
class FavouriteSettings : public Box {
public:
    FavouriteSettings()
    {
        m_search = Ui::field(u"Find a tool or workflow to add"_s, [this](const QString&) { refresh(); });
        set(Column{m_search->wide(), m_list}.spacing(PageParts::groupSpacing));
        // While there is a query, a changed pin or recipe leaves the matches standing until the
        // text is edited. Rebuilding them on each star would replace the rows under the user's
        // pointer.
        const auto follow = [this] {
            if (query().isEmpty())
                refresh();
        };
        Settings::pins.observe(this, follow);
        Settings::recipes.observe(this, follow);
        refresh();
    }

private:
    // Trimmed, so a field with nothing but spaces counts as no search and shows the favourites.
    QString query() const { return m_search->text().trimmed(); }
    void refresh() { m_list->set(query().isEmpty() ? favourites() : matches()); }

    static Item favourites()
    {
        const QList<Starrable> items = Starrable::starred();
        if (items.isEmpty())
            return Ui::emptyState(
                u"star"_s, u"No favourites yet"_s,
                u"Star what you use most, to have it at hand on the home page and in the menu bar."_s);
        return list(u"Your favourites"_s, items);
    }

    Item matches() const
    {
        const QList<Starrable> items = Starrable::among(SearchHits::find(query(), SavedWorkflows::all(), {}));
        if (items.isEmpty())
            return Ui::emptyState(u"magnifyingglass"_s, Labels::noMatches, u"Try another word."_s);
        // With 35 items the title reads "First 20 of 35 matches" and 20 rows follow. Exactly 20
        // items aren't cut, so they get the plain title.
        const bool isCut = items.size() > mostMatches;
        return list(isCut ? u"First %1 of %2 matches"_s.arg(mostMatches).arg(items.size()) : Labels::matches,
                    items.mid(0, mostMatches));
    }

    TextField* m_search;
    Box* m_list = new Box;
};

} // namespace

QWidget* SettingsPages::favourites()
{
    return new FavouriteSettings;
}

} // namespace parvalo
