/*
 * Shows for each PDF how often the terms to black out were found, with a strip of pages and a
 * count on each page that has matches. Everything is read from the survey in the state, which may
 * not have an answer yet: until then a spinner stands in place of the summary. The blocks follow
 * their file, and the badges follow the state on their own, so new counts don't need new page
 * widgets.
 */
#include "ui/tools/RedactPreview.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/tools/Areas.h"
#include "ui/tools/Thumbnails.h"
#include "ui/tools/ToolState.h"

namespace parvalo {
namespace {

// Limits the widgets made for a long PDF: one of 45 pages shows the first 30. The summary still
// adds up the whole table.
constexpr int mostPages = 30;
constexpr int badgeOverhang = 4;

QWidget* badgedPage(const ToolState& state, Thumbnails& thumbnails, const QString& file, int index)
{
    Thumb* thumb = (new Thumb(thumbnails))->setPage(file, index)->fixedSize(70, 92);
    Label* badge =
        Ui::label({}, Font::caption2.bold(), Ink::white)->on({Ink(Tint::red).solid(), Surface::capsule}, 6, 2);
    state.observe(badge, [=, &state] {
        // The table is keyed by page number from 1, while the index counts from 0. A missing table
        // or page gives 0, which hides the badge.
        const int count = state.survey.matchesIn(file).value_or(MatchTable()).value(index + 1);
        badge->setText(QString::number(count))->shown(count > 0);
    });
    // The page leaves 4 pixels free above, below and on one side, so the badge in the corner can
    // stick out over its edge. The whole comes to 74 x 100 for a page of 70 x 92.
    return Layers{Row{thumb}.padding(0, badgeOverhang, badgeOverhang, badgeOverhang), Row{Stretch{}, badge}.top()}
        .box()
        ->fixedSize(70 + badgeOverhang, 92 + 2 * badgeOverhang);
}

// A table with 2 matches on page 1 and 1 on page 4 gives a total of 3 on two pages. Its entries
// are counted as pages, so it should hold only pages with matches.
void showSummary(Label* summary, const MatchTable& table)
{
    const int total = std::accumulate(table.begin(), table.end(), 0);
    summary->ink(total == 0 ? Ink(Ink::secondary) : Ink(Tint::red));
    summary->setText(total == 0 ? Labels::noMatches
                                : u"%1 on %2"_s.arg(total).arg(Numbers::counted(table.size(), u"page")));
}

QWidget* block(const ToolState& state, Thumbnails& thumbnails, int index)
{
    Label* name = Ui::label({}, Font::headline)->elidingMiddle();
    Label* summary = Ui::label({}, Font::caption.bold())->lines(1);
    auto* searching = new Spinner(12);
    auto* pages = new Box;
    // The observer is tied to the name label but updates the other widgets too, which works
    // because all of them end up in the same block.
    state.observeFile(index, name, [=, &state, &thumbnails](const QString& file) {
        const auto table = state.survey.matchesIn(file);
        // An unknown page count becomes 0, which leaves the strip empty until the facts are there.
        const int count = std::min(state.survey.facts(file).pageCount.value_or(0), mostPages);
        name->setText(Path::name(file));
        searching->shown(!table);
        showSummary(summary->shown(table.has_value()), table.value_or(MatchTable()));
        // The key is made of what the strip depends on, the number of pages and the file. The
        // matches aren't in it, because the badges update themselves.
        pages->rebuild(QString::number(count) + file, [&] {
            Row row;
            for (int page = 0; page < count; ++page)
                row.add(badgedPage(state, thumbnails, file, page));
            // Each page already has 4 free pixels at its side, so a spacing of 6 makes the visible
            // gap 10.
            return Ui::strip(row.spacing(10 - badgeOverhang));
        });
    });
    return Column{Row{name, Stretch{}, searching, summary}, pages}.box();
}

} // namespace

RedactPreview::RedactPreview(const ToolState& state, Thumbnails& thumbnails)
{
    // The blocks are made by index and not by file, so a block can take on another file when the
    // list changes.
    QWidget* blocks = Areas::cellPerFile(state, {.rowHeight = 126, .spacing = Areas::inset},
                                         [&](int index) { return block(state, thumbnails, index); });
    Column{Ui::scroll(Column{blocks}.padding(Areas::inset))}.attachTo(this);
}

} // namespace parvalo
