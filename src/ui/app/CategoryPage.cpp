/*
 * Shows the page for the category in Home::filter: the drop card and description box, then boards
 * that suit the category, then the list of workflows or a message that it is empty. The
 * constructor makes the fixed widgets once, and refresh() brings them in line with Home, which
 * holds the state. The boards are rebuilt under a key made from what they depend on. After files
 * are asked for through the drop card, m_awaitsFiles stays set until a refresh finds loading
 * finished, and the keyboard focus then moves on.
 */
#include "ui/app/CategoryPage.h"

#include "platform/base/Numbers.h"
#include "platform/base/Settings.h"
#include "ui/app/AIOverview.h"
#include "ui/app/DescribeBox.h"
#include "ui/app/DropCard.h"
#include "ui/app/Screens.h"
#include "ui/app/WorkflowGrid.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/StarButton.h"
#include "ui/shared/Windows.h"

namespace parvalo {
namespace {

constexpr int sectionSpacing = 15;

// The star is a layer above the tile and not part of its content, so it stays a control of its
// own. The stretch at the end of the row leaves room for it. The click handler holds `home` by
// reference, so Home must outlive the tile.
QWidget* utilityTile(Home& home, Utility utility)
{
    const Stack content = Row{Ui::iconBadge(utility.icon(), Tint::cyan, 30, 9, Font::body, 0.12),
                              Column{Ui::label(utility.rawValue(), Font::body.bold()),
                                     Ui::note(utility.detail(), Font::caption)->lines(2)}
                                  .spacing(4),
                              Stretch{28}}
                              .spacing(10)
                              .padding(12);
    Tile* tile = Ui::tile(utility.rawValue(), content, [&home, utility] { home.openUtility(utility); });
    return Layers{tile->surface({Ink::panel, 14}),
                  Row{Stretch{}, new StarButton(Favourites::id(utility), utility.rawValue())}.top().padding(8)}
        .box();
}

Item developerTools(Home& home)
{
    // The grid asks for tiles by index, which is the position in Utility::allCases(). The count
    // passed below comes from the same list, so the index stays in range.
    const auto tile = [&home](int index) { return utilityTile(home, Utility::allCases()[index]); };
    return Column{Column{Ui::label(Labels::tools, Font::title3.bold()),
                         Ui::note(u"Instant tools that open in their own panel. No files needed."_s, Font::callout)}
                      .spacing(4),
                  new LazyGrid({.rowHeight = 76, .spacing = 10, .columns = 3}, int(Utility::allCases().size()), tile)}
        .spacing(sectionSpacing);
}

} // namespace

CategoryPage::CategoryPage(Home& home, const Screens& screens)
    : m_home(home)
    , m_screens(screens)
    , m_dropCard(new DropCard(home, [this] { m_awaitsFiles = true; }))
    , m_describe(new DescribeBox(home))
    , m_boards(new Box)
    , m_title(Ui::label({}, Font::title3.bold()))
    , m_count(Ui::note())
    , m_heading(Row{m_title, Stretch{}, m_count}.box())
    , m_empty(new Box)
    , m_grid(new WorkflowGrid(home))
{
    set(Column{m_dropCard, m_describe, m_boards, m_heading, m_empty, m_grid}.spacing(sectionSpacing));
}

// The drop card and the description box are hidden for these three categories, and refresh() then
// skips updating them as well.
bool CategoryPage::showsMessage() const
{
    return !QStringList{Category::ai, Category::capture, Category::developer}.contains(m_home.filter);
}

QWidget* CategoryPage::toolScreens()
{
    // The filter may be the raw value of a job or the name of a category that is no job. Without a
    // job, or when the job has no featured board, the general row of screens is shown.
    const std::optional<Job> kind = Job::fromRawValue(m_home.filter);
    QWidget* featured = kind ? m_screens.featuredBoard(m_home, *kind) : nullptr;
    return featured ? featured : m_screens.screenRow(m_home);
}

// The order matters: a shelved Home shows its own board whatever the filter says. The saved
// category has no boards, and any category without a case here gets the tool screens.
Item CategoryPage::boards()
{
    const QString& category = m_home.filter;
    if (m_home.shelved())
        return m_screens.homeBoard(m_home);
    if (category == Category::capture)
        return m_screens.captureBoard(m_home);
    if (category == Category::saved)
        return {};
    if (category == Category::ai)
        return Column{new AIOverview([] { Windows::shared().showSettings(u"AI"_s); }), m_screens.aiBoard(m_home)}
            .spacing(sectionSpacing);
    if (category == Category::developer)
        return Column{m_screens.developerBoard(m_home), developerTools(m_home), toolScreens()}.spacing(sectionSpacing);
    return toolScreens();
}

void CategoryPage::refresh()
{
    m_dropCard->shown(showsMessage());
    m_describe->shown(showsMessage());
    if (showsMessage()) {
        m_dropCard->refresh();
        m_describe->refresh();
    }

    // The key holds the filter, whether AI is visible, and the kinds of files, with "!" after the
    // kind in scope. Choosing another kind moves the "!" and so changes the key, while a second
    // file of a kind already there doesn't. Anything new that the boards come to depend on has to
    // be added.
    QStringList dependsOn{m_home.filter, Settings::aiVisible.value() ? Category::ai : QString()};
    for (const auto& [kind, files] : m_home.batch.groups)
        dependsOn.append(kind.rawValue() + (kind == m_home.batch.scope ? u"!"_s : QString()));
    m_boards->rebuild(dependsOn.join(u'\n'), [this] { return boards(); });
    // The list is filled before the focus moves, because the first stop may be a card in the grid.
    refreshList();
    if (m_awaitsFiles && !m_home.isLoading())
        focusOnFiles();
}

void CategoryPage::focusOnFiles()
{
    // Cleared at once, so that the next refresh doesn't take the focus away from where the user
    // has moved it.
    m_awaitsFiles = false;
    // After the layout, which makes the first cards of the grid.
    QMetaObject::invokeMethod(
        this, [this] { Focus::moveTo(firstForFiles()); }, Qt::QueuedConnection);
}

QWidget* CategoryPage::firstForFiles() const
{
    // Files of several kinds are narrowed to one first, as the card says.
    if (QWidget* chip = m_dropCard->chosenChip())
        return chip;
    // The boards stand above the grid on the page, so they are tried first.
    QWidget* first = Focus::firstStop(m_boards);
    return first ? first : Focus::firstStop(m_grid);
}

void CategoryPage::refreshList()
{
    const QString& category = m_home.filter;
    // A page without a list still passes an empty one to the grid below, which clears the cards of
    // the previous category.
    const bool hasList = !m_home.shelved() && category != Category::capture;
    const QList<Recipe> recipes = hasList ? m_home.list() : QList<Recipe>();
    m_title->setText(category == Category::saved ? Labels::myWorkflows
                     : category == Category::all ? u"Workflows for these files"_s
                                                 : category + u" workflows"_s);
    m_count->setText(Numbers::counted(recipes.size(), u"workflow"));
    m_heading->shown(hasList);
    m_grid->setWorkflows(recipes);

    // Tells having saved nothing from having saved workflows that the search or the files rule
    // out, since the two need different advice.
    const bool hasNoneSaved = category == Category::saved && m_home.saved().isEmpty();
    const QString title = hasNoneSaved ? u"Save your first workflow"_s : Labels::noMatches;
    const QString advice = hasNoneSaved ? u"Customise any quick start and choose Save."_s
                                        : u"Try another category, clear the files or change the search."_s;
    // The title is enough as a key because the advice changes together with it.
    m_empty->rebuild(title, [&] { return Ui::emptyState(u"bookmark"_s, title, advice); });
    // Matching utilities count as a result, so the message stays hidden while Home shows them.
    m_empty->shown(hasList && recipes.isEmpty() && !m_home.showsUtilities());
}

} // namespace parvalo
