/*
 * Builds the row of tool tiles from the home window's present filter and batch. Each screen on
 * offer is tested against both, and those that pass become tiles in a grid. An empty grid gives no
 * widget, so the heading never stands alone.
 */
#include "ui/tools/ScreenRow.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Home.h"

namespace parvalo {
namespace {

bool suits(ToolScreen screen, const Home& home)
{
    // Empty when the filter names no job; value_or() below then compares each kind with itself,
    // and the files alone decide.
    const std::optional<Job> category = Job::fromRawValue(home.filter);
    const Intake& batch = home.batch;
    const auto hasFilesFor = [&](Job kind) {
        // The groups count only while the batch has no scope.
        return batch.allows(kind) || (!batch.scope && batch.groups.contains(kind));
    };
    return std::ranges::any_of(screen.jobs(),
                               [&](Job kind) { return category.value_or(kind) == kind && hasFilesFor(kind); });
}

QWidget* tile(ToolScreen screen, Home& home)
{
    Row content{
        Ui::iconBadge(screen.icon(), screen.tint(), 34, 9, Font::title3),
        Column{Ui::label(screen.title(), Font::headline)->lines(1), Ui::note(screen.promise(), Font::caption)->lines(3)}
            .spacing(2)};
    // The tile keeps a reference to the home window, which must outlive it.
    return Ui::tile(screen.title(), content.spacing(10).padding(12, 10), [&home, screen] { home.openScreen(screen); })
        ->surface({Ink::panel, 14});
}

} // namespace

QWidget* screenRow(Home& home)
{
    Grid tiles;
    for (const ToolScreen screen : ToolScreen::shown()) {
        if (suits(screen, home))
            tiles.add(tile(screen, home));
    }
    if (tiles.isEmpty())
        return nullptr;
    return Column{Ui::label(Labels::tools, Font::title3.bold()), tiles.adaptive(220).spacing(10)}.spacing(12).box();
}

} // namespace parvalo
