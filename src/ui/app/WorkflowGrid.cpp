/*
 * Shows recipes as a grid of cards, each with a tile that presents the recipe, a star and a
 * context menu. setWorkflows replaces the list and showCards hands it to the lazy grid, which gets
 * its cards from card. A change of the AI status rebuilds the cards from the same list, because a
 * recipe that uses AI shows whether it can run. The recipes are kept in m_recipes, which has to be
 * current before the grid asks for a card.
 */
#include "ui/app/WorkflowGrid.h"

#include "planning/AIAccess.h"
#include "planning/AIStatus.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Home.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/StarButton.h"

namespace parvalo {
namespace {

constexpr double cardRadius = 17;
constexpr qint64 emailQuality = 70;

struct Mark {
    Tint tint;
    QString symbol;
};

/// There are so many workflows for images that some get a look of their own.
Mark markOf(const Recipe& recipe)
{
    // The first match wins, so a square PNG image gets the square mark and not the one for PNG.
    if (recipe.job == Job::image && recipe.square())
        return {Tint::orange, u"square.dashed.inset.filled"_s};
    if (recipe.job == Job::image && recipe.png())
        return {Tint::purple, u"rectangle.2.swap"_s};
    if (recipe.job == Job::image && recipe.quality() == emailQuality)
        return {Tint::cyan, u"envelope.fill"_s};
    return {recipe.job.tint(), Kinds::icon(recipe.job)};
}

QString stepDetails(const Recipe& recipe)
{
    QStringList steps;
    for (const Step& step : recipe.pipeline)
        steps.append(step.summary());
    return steps.join(u" → ");
}

void offerActions(Menu& menu, Home& home, const Recipe& recipe)
{
    // Saved workflows are matched by id but favourites by title, so two recipes with the same
    // title share one favourite.
    const bool isSaved = std::ranges::any_of(home.saved(), [&](const Recipe& each) { return each.id == recipe.id; });
    if (home.filter == Category::saved && isSaved) {
        menu.item(u"Remove from Saved"_s, [&home, id = recipe.id] { home.removeSaved(id); }, {.destructive = true});
        return;
    }
    menu.item(Pins::stored().contains(recipe.title) ? Labels::removeFromFavourites : Labels::addToFavourites,
              [title = recipe.title] { Favourites::toggle(title); });
}

} // namespace

WorkflowGrid::WorkflowGrid(Home& home)
    : LazyGrid({.rowHeight = 130, .spacing = 14, .columns = 3})
    , m_home(home)
{
    // The list itself is the same here, so setWorkflows would return early; the empty follower
    // gives no mapping from old cards to new.
    connect(&AIStatus::shared(), &AIStatus::changed, this, [this] { showCards({}); });
}

void WorkflowGrid::setWorkflows(const QList<Recipe>& recipes)
{
    // Stands before the early return, so that a grid given an empty list at the start is hidden
    // although nothing differs.
    shown(!recipes.isEmpty());
    if (recipes == m_recipes)
        return;
    const QList<Recipe> earlier = std::exchange(m_recipes, recipes);
    // Maps an old index to the new one. From A, B, C to C, A, index 0 gives 1, index 2 gives 0,
    // and index 1 gives -1 as B is gone. It refers to locals, so it must not be kept beyond this
    // call.
    showCards([&](int index) { return recipes.indexOf(earlier[index]); });
}

void WorkflowGrid::showCards(const Follower& follow)
{
    // Reads m_recipes when a card is made, which may be later than this call, so it captures the
    // grid and not a recipe.
    const auto make = [this](int index) { return card(m_recipes[index]); };
    setItems(int(m_recipes.size()), make, follow);
}

QWidget* WorkflowGrid::card(const Recipe& recipe)
{
    // Keeps the end of the heading row free for the star, which lies in a layer above the tile.
    constexpr int starRoom = 22;
    const auto [tint, symbol] = markOf(recipe);
    // Empty both for a recipe without AI and for one whose AI is ready. Otherwise it is the
    // reason, which replaces "AI" in the badge and fades the card to half.
    const std::optional<QString> problem = recipe.usesAI() ? AIAccess::problem(recipe) : std::nullopt;
    Label* aiMark =
        recipe.usesAI() ? Ui::badge(problem.value_or(u"AI"_s), Tint::purple)->symbol(u"sparkles"_s) : nullptr;

    const Stack content =
        Column{Row{Ui::iconBadge(recipe.displayIcon().value_or(symbol), tint, 34, 10, Font(17).semibold()),
                   Ui::label(recipe.job.rawValue(), Font::callout.bold(), tint)->lines(1), aiMark, Stretch{starRoom}},
               Ui::label(recipe.title, Font(19).semibold())->lines(1),
               Ui::note(recipe.summary(), Font::callout)->reservingLines(2)->tip(stepDetails(recipe))}
            .spacing(7)
            .padding(14);
    // The action owns a copy of the recipe, as the reference may point into a list that is
    // replaced later. A faded card still presents its recipe.
    Tile* tile = Ui::tile(recipe.title, content, [this, recipe] { m_home.present(recipe); });
    tile->surface({Ink::panel, cardRadius})->hoverSurface({{tint, 0.12}, cardRadius})->faded(problem ? 0.5 : 1);
    // The mark is often too narrow for the whole reason. Otherwise a screen reader says the steps after the title.
    if (problem)
        tile->tip(*problem);
    tile->described(problem.value_or(recipe.job.rawValue() + u", "_s + recipe.summary()));
    auto* star = new StarButton(recipe.title, recipe.title);
    Box* card = Layers{tile, Row{Stretch{}, star}.top().padding(10)}.box();
    // One stop of the Tab key for each card; the Right arrow key reaches its star.
    (new Focus::ArrowGroup(card))->add(tile)->add(star);
    Menu::attach(card, [this, recipe](Menu& menu) { offerActions(menu, m_home, recipe); });
    return card;
}

} // namespace parvalo
