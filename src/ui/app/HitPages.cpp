#include "ui/app/HitPages.h"

#include "planning/AIAccess.h"
#include "planning/AIStatus.h"
#include "planning/Recipes.h"
#include "ui/app/WorkflowGrid.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Home.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/StarButton.h"

namespace parvalo {

/// A heading with a count, over as many columns of rows as fit. Hidden without rows.
class HitSection : public Box {
public:
    HitSection(Label* heading, int spacing)
    {
        set(Column{Row{heading, m_count}.baseline(), m_rows}.spacing(spacing))->shown(false);
    }

    /// The rows of the `earlier` entries, which it has shown so far, are kept where they are still wanted. The rows
    /// of tools, capture actions and utilities, which never change, are put away for a later search where they aren't:
    /// each search would otherwise make every row that it shows anew.
    template <class Entry>
    void setRows(const QList<Entry>& entries, const QList<Entry>& earlier, Home& home,
                 QWidget* (*row)(Home&, const Entry&))
    {
        if (entries == earlier)
            return;
        m_count->setText(QString::number(entries.size()));
        constexpr bool isKept = requires(const Entry& entry)
        {
            entry.rawValue();
        };
        const auto make = [this, entries, &home, row](int index) -> QWidget* {
            if constexpr (isKept) {
                if (QWidget* kept = m_kept.take(entries[index].rawValue()))
                    return kept;
            }
            return row(home, entries[index]);
        };
        const auto follow = [&](int index) { return entries.indexOf(earlier[index]); };
        LazyGrid::Keeper keep;
        if constexpr (isKept)
            keep = [&](int index, QWidget* cell) { m_kept.insert(earlier[index].rawValue(), cell); };
        m_rows->setItems(int(entries.size()), make, follow, keep);
        shown(!entries.isEmpty());
    }

private:
    Label* m_count = Ui::note();
    LazyGrid* m_rows = new LazyGrid({.rowHeight = 69, .spacing = 12, .narrowestColumn = 260});
    /// By the entry that each shows. There are a few dozen entries at most.
    QHash<QString, QWidget*> m_kept;
};

namespace {

constexpr int pageSpacing = 18;
/// Long enough for the window to have come up.
constexpr std::chrono::milliseconds warmUpDelay{300};
constexpr BrowseKind browseKinds[] = {BrowseKind::everything, BrowseKind::tools, BrowseKind::capture,
                                      BrowseKind::developer, BrowseKind::workflows};

Label* heading(const QString& title, Ink ink = Ink::primary)
{
    return Ui::label(title, Font::title3.bold(), ink);
}

Tile* hit(const QString& symbol, const QString& title, const QString& detail, Tint tint, Action action,
          int trailingRoom = 0)
{
    const Stack content =
        Row{Ui::iconBadge(symbol, tint, 38, 10, Font::title3),
            Column{Ui::label(title, Font::headline)->lines(1), Ui::note(detail, Font::caption)->lines(2)}.spacing(2),
            Stretch{trailingRoom}}
            .spacing(12)
            .padding(12);
    return Ui::tile(title, content, std::move(action))->surface({Ink::panel, 14})->described(detail);
}

QWidget* screenHit(Home& home, const ToolScreen& screen)
{
    return hit(screen.icon(), screen.title(), screen.promise(), screen.tint(),
               [&home, screen] { home.openScreen(screen); });
}

QWidget* captureHit(Home& home, const CaptureAction& action)
{
    return hit(action.symbol(), action.title(), action.detail(), action.tint(),
               [&home] { home.showCategory(Category::capture); });
}

QWidget* utilityHit(Home& home, const Utility& utility)
{
    return hit(utility.icon(), utility.rawValue(), utility.detail(), Tint::cyan,
               [&home, utility] { home.openUtility(utility); });
}

QWidget* compactRow(Home& home, const Recipe& recipe)
{
    constexpr int starRoom = 18;
    const auto open = [&home, recipe] { home.openWorkflow(recipe); };
    Tile* row = hit(Kinds::icon(recipe), recipe.title, recipe.summary(), recipe.job.tint(), open, starRoom);
    return Layers{row, Row{Stretch{}, new StarButton(recipe.title, recipe.title)}.top().padding(6)}.box()->faded(
        AIAccess::problem(recipe) ? 0.55 : 1);
}

/// Draws, out of sight and as wide as the page, what a search is likely to show first: every tool, capture action and
/// utility, and the first workflows, in the sections that show them. That leaves their shaped lines, glyphs and symbols
/// in the caches, which the first search would otherwise fill, at twice the cost of any later one.
void drawSampleHits(Home& home, int width)
{
    constexpr qsizetype sampleCards = 9;
    // Tall enough for the sections to make all their rows.
    constexpr int sampleHeight = 4000;
    // As a tool tip: showing any other window closes the menu that is open, and takes the keyboard from the window.
    QWidget sample(nullptr, Qt::ToolTip);
    sample.setAttribute(Qt::WA_DontShowOnScreen);
    auto* tools = new ToolSections(home);
    auto* workflows = new WorkflowGrid(home);
    Column{Ui::label(u"Results for “”"_s, Font::title2.bold()), heading(u"Tools Capture Developer Workflows"_s), tools,
           workflows}
        .spacing(pageSpacing)
        .attachTo(&sample);
    sample.resize(width, sampleHeight);
    sample.show();
    SearchHits everything = SearchHits::everything({});
    everything.workflows = everything.workflows.first(std::min(sampleCards, everything.workflows.size()));
    tools->setHits(everything);
    workflows->setWorkflows(everything.workflows);
    Ui::settle();
    sample.grab();
}

} // namespace

ToolSections::ToolSections(Home& home)
    : m_home(home)
    , m_screens(new HitSection(heading(Labels::tools), pageSpacing))
    , m_capture(new HitSection(heading(u"Capture"_s), pageSpacing))
    , m_developer(new HitSection(heading(u"Developer"_s), pageSpacing))
{
    set(Column{m_screens, m_capture, m_developer}.spacing(pageSpacing));
}

void ToolSections::setHits(const SearchHits& hits)
{
    m_screens->setRows(hits.screens, m_shown.screens, m_home, screenHit);
    m_capture->setRows(hits.capture, m_shown.capture, m_home, captureHit);
    m_developer->setRows(hits.developer, m_shown.developer, m_home, utilityHit);
    m_shown = hits;
    shown(hits.total() > hits.workflows.size());
}

SearchPage::SearchPage(Home& home, std::function<int()> width)
    : m_home(home)
    , m_heading(Ui::label({}, Font::title2.bold())->lines(1))
    , m_count(Ui::note()->lines(1)->announcing())
    , m_build(Ui::button(u"Build a workflow from this"_s, u"sparkles"_s))
    , m_nothing(new Box)
    , m_tools(new ToolSections(home))
    , m_workflowCount(Ui::note())
    , m_workflowHeading(Row{heading(u"Workflows"_s), m_workflowCount}.baseline().box())
    , m_workflows(new WorkflowGrid(home))
{
    m_build->onClick([this] {
        m_home.setPrompt(m_home.search);
        m_home.plan();
    });
    set(Column{Row{m_heading, m_count, Stretch{}, m_build}.baseline(), m_nothing, m_tools, m_workflowHeading,
               m_workflows}
            .spacing(pageSpacing));
    // The first search would otherwise wait for the catalogue's phrases to be compiled, and for its fonts and symbols.
    m_warmUp.after(warmUpDelay)
        .start([] { Recipes::finder(u"resize"_s); },
               [this, width] {
                   // A window that isn't shown has no width for it, and may never be searched.
                   if (window()->isVisible())
                       drawSampleHits(m_home, width());
               });
}

void SearchPage::refresh()
{
    const SearchHits hits = SearchHits::find(m_home.search, m_home.saved(), m_home.batch);
    const QString scope = m_home.batch.urls.isEmpty() ? u"across everything"_s : u"for these files"_s;
    m_heading->setText(u"Results for “%1”"_s.arg(m_home.search));
    m_count->setText(u"%1 found %2"_s.arg(hits.total()).arg(scope));
    m_build->enabled(!m_home.busy());
    m_nothing->rebuild(hits.total() == 0 ? m_home.search : QString(), [&]() -> Item {
        if (hits.total() > 0)
            return {};
        return Ui::emptyState(u"magnifyingglass"_s, u"Nothing called “%1”"_s.arg(m_home.search),
                              u"Try a shorter word, or describe what you want and build a workflow from it."_s);
    });
    m_tools->setHits(hits);
    m_workflowCount->setText(QString::number(hits.workflows.size()));
    m_workflowHeading->shown(!hits.workflows.isEmpty());
    m_workflows->setWorkflows(hits.workflows);
}

BrowsePage::BrowsePage(Home& home)
    : m_home(home)
    , m_count(Ui::note())
    , m_kinds(Ui::segmented({}, 0, [this](int index) { m_home.setBrowseKind(browseKinds[index]); }))
    , m_tools(new ToolSections(home))
    , m_groups(new Box)
{
    set(Column{Row{Ui::label(u"All tools"_s, Font::title2.bold()), m_count, Stretch{},
                   Ui::button(u"Back to home"_s, u"xmark"_s, [this] { m_home.setBrowsing(false); })}
                   .baseline(),
               m_kinds->named(u"Show"_s)->wide(), m_tools, m_groups}
            .spacing(pageSpacing));
    connect(&AIStatus::shared(), &AIStatus::changed, this, &BrowsePage::showGroups);
}

void BrowsePage::refresh()
{
    const SearchHits everything = SearchHits::everything(m_home.saved());
    QStringList titles;
    for (const BrowseKind kind : browseKinds)
        titles.append(everything.title(kind));
    m_count->setText(u"%1 tools and workflows"_s.arg(everything.total()));
    m_kinds->setTitles(titles)->setCurrent(int(m_home.browseKind));

    const SearchHits hits = everything.only(m_home.browseKind);
    m_tools->setHits(hits);
    if (std::exchange(m_workflows, hits.workflows) != hits.workflows)
        showGroups();
}

void BrowsePage::showGroups()
{
    Column groups;
    const auto addGroup = [&](const QString& title, const QString& symbol, Tint tint, const auto& belongs) {
        QList<Recipe> members = m_workflows;
        members.removeIf(std::not_fn(belongs));
        if (members.isEmpty())
            return;
        auto* group = new HitSection(heading(title + u" workflows"_s, tint)->symbol(symbol), 8);
        group->setRows(members, {}, m_home, compactRow);
        groups.add(group);
    };
    for (const Job job : Kinds::browsable()) {
        addGroup(job.rawValue(), Kinds::icon(job), job.tint(),
                 [job](const Recipe& recipe) { return recipe.job == job && !Kinds::isForDevelopers(recipe); });
    }
    addGroup(Category::developer, u"chevron.left.forwardslash.chevron.right"_s, Tint::cyan, &Kinds::isForDevelopers);
    m_groups->set(groups.spacing(pageSpacing));
}

} // namespace parvalo
