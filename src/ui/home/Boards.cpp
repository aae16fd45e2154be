/*
 * Builds the boards of the home window's pages: a header line above a Bento of feature cards, with
 * an optional lead widget in the first two cells. A card opens its feature when pressed and
 * carries a badge for its usage or for missing AI. It refreshes itself when the stored exports or
 * the AI status change, so a board need not be rebuilt for that. The set of cards and the counts
 * in the headers are fixed when the board is made.
 */
#include "ui/home/Boards.h"

#include "planning/AIStatus.h"
#include "platform/base/Settings.h"
#include "ui/home/Bento.h"
#include "ui/home/DeveloperWidget.h"
#include "ui/home/Feature.h"
#include "ui/home/HomeBoard.h"
#include "ui/home/Usage.h"
#include "ui/kit/Pieces.h"
#include "ui/shared/Home.h"

namespace parvalo::Boards {
namespace {

constexpr double wellRadius = 14;

// A feature's target is a screen, a utility or the title of a workflow. A title is looked up again
// on each press, and if no default recipe has it, nothing happens.
void open(Home& home, const Feature& feature)
{
    if (const auto* screen = std::get_if<ToolScreen>(&feature.target))
        home.openScreen(*screen);
    else if (const auto* utility = std::get_if<Utility>(&feature.target))
        home.openUtility(*utility);
    else if (const std::optional<Recipe> recipe = feature.recipe())
        home.openWorkflow(*recipe);
}

/// `usage` gives the badge that it wears unless it needs AI.
QWidget* featureCard(Home& home, const Feature& feature, Job job, bool wide,
                     const std::function<std::optional<QString>()>& usage)
{
    Label* badge = Ui::label({}, Font::caption.bold(), Ink::white)->on({{Ink::black, 0.45}, Surface::capsule}, 8, 3);
    // The badge lies over the tile, so without this attribute it would take the clicks that land
    // on it.
    badge->hiddenWhenEmpty()->setAttribute(Qt::WA_TransparentForMouseEvents);
    Drawing* art = feature.art.view(job.tint()).view(Qt::AlignCenter, wide ? 1.25 : 1);
    Box* picture = Column{art}.padding(10, 6).on(Ink::well, wellRadius);
    Label* subtitle = Ui::note(feature.subtitle(), Font::caption)->lines(wide ? 1 : 2);
    const Stack texts =
        Column{Ui::label(feature.title(), Font::headline)->lines(1), subtitle}.spacing(4).padding(0, 6, 0, 0);
    Tile* tile = Ui::tile(feature.title(), Column{picture, texts}.spacing(4).padding(10),
                          [&home, feature] { open(home, feature); });
    // Captures by value, since it runs long after this function has returned: the feature and
    // `usage` are copied, and the tile and badge are held as pointers. A problem comes before
    // usage: it sets the badge to "Needs AI", dims the tile to 0.55 and becomes its tip and
    // description. With neither, the badge text is empty and the badge hides.
    const auto refresh = [=] {
        const std::optional<QString> problem = feature.problem();
        badge->setText(problem ? u"Needs AI"_s : usage().value_or(QString()));
        tile->faded(problem ? 0.55 : 1)
            ->tip(problem.value_or(QString()))
            ->described(problem.value_or(feature.subtitle()));
    };
    // Both observers are tied to the tile, so they end with it.
    Settings::exports.observe(tile, refresh);
    QObject::connect(&AIStatus::shared(), &AIStatus::changed, tile, refresh);
    // Fills in the badge, tip and description at once, without waiting for a first change.
    refresh();
    // Over the tile rather than in it, so that it can still be read when the tile is dimmed.
    return Layers{tile->surface(Bento::cellSurface()), Row{Stretch{}, badge}.top().padding(18)}.box();
}

/// The first cells go to the lead, or else to the first feature. Only the board of a kind shows usage.
QWidget* board(Home& home, const QString& header, const QList<Feature>& features, std::optional<Job> kind,
               QWidget* lead = nullptr)
{
    auto* bento = new Bento(4, 210, 14);
    if (lead)
        bento->add(lead, {2, 1});
    for (const Feature& feature : features) {
        // Compares addresses, so the loop must go by reference; a copy would never match. With the
        // first card two cells wide, seven features fill 2 + 6 = 8 cells, two whole rows of four.
        // A lead takes those two cells instead, and then no card is wide.
        const bool wide = !lead && &feature == &features.first();
        // Runs at each refresh and reads the stored records anew, so the badge follows the
        // history. The title is the key into the usage and is captured by value, as the list may
        // be gone by then.
        const auto usage = [kind, title = feature.title()] {
            return kind ? Usage::from(ExportRecord::stored()).value(title).badge() : std::nullopt;
        };
        // Boards that belong to no kind borrow the tint of text for their art.
        bento->add(featureCard(home, feature, kind.value_or(Job::text), wide, usage), {wide ? 2 : 1, 1});
    }
    return Column{Ui::note(header), bento}.spacing(10).box();
}

} // namespace

QWidget* widgetHome(Home& home)
{
    return new HomeBoard(home);
}

QWidget* featuredBento(Home& home, Job job)
{
    const QList<Feature> features = Feature::list(job);
    if (features.isEmpty())
        return nullptr;
    const auto mainKind = [](ToolScreen screen) { return screen.jobs().first(); };
    // Counts every default recipe and screen of the kind, not just the featured ones. A screen
    // that serves several kinds counts for its first one only, so its list of jobs must not be
    // empty.
    const qsizetype tools = std::ranges::count(Recipe::defaults(), job, &Recipe::job)
                            + std::ranges::count(ToolScreen::allCases(), job, mainKind);
    return board(home, u"%1 tools  ·  %2"_s.arg(tools).arg(job.description()), features, job);
}

QWidget* developerBento(Home& home)
{
    const QString header =
        u"%1 tools  ·  Format, decode, check and generate, offline"_s.arg(Utility::allCases().size());
    // "All" has no page of its own to go to, so it shows the JSON utility.
    auto* widget = new DeveloperWidget([&home] { home.showUtility(Utility::json); },
                                       [&home](Utility utility) { home.showUtility(utility); });
    return board(home, header, Feature::developer(), {}, widget);
}

QWidget* aiBento(Home& home)
{
    if (Feature::ai().isEmpty())
        return nullptr;
    return board(home, u"AI tools  ·  Apple Intelligence on this Mac, or your own key"_s, Feature::ai(), {});
}

} // namespace parvalo::Boards
