/*
 * Shows the first PDF page by page as the chosen action would leave it. Each change of the state
 * runs refresh, which gathers all that the cells depend on in a Plan and refills the grid only
 * when that differs from the last one. cells() works out the order without any widgets, and
 * cellFor() makes the widgets for one entry from the stored plan.
 */
#include "ui/tools/PageGrid.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/tools/Areas.h"
#include "ui/tools/Thumbnails.h"
#include "ui/tools/ToolState.h"

namespace parvalo {

PageGrid::PageGrid(const ToolState& state, Thumbnails& thumbnails)
    : m_state(state)
    , m_thumbnails(thumbnails)
    , m_header(Ui::note({}, Font::caption.bold()))
    , m_grid(new LazyGrid({.rowHeight = 129, .spacing = 12, .narrowestColumn = 92, .lineSpacing = 14}))
{
    Label* others = Areas::othersNote(state, u"Showing the first PDF. The same change applies to the other %1."_s);
    Column{Row{m_header}.padding(Areas::inset, 10, Areas::inset, 0),
           Ui::scroll(Column{m_grid, others->centred()}.spacing(Areas::inset).padding(Areas::inset))}
        .attachTo(this);
    state.observe(this, [this] { refresh(); });
}

// With 4 pages and the order 3, 1 the result is page 3 at position 1, page 1 at position 2, then
// pages 2 and 4 as removed. Without an order each page is kept at its own number.
QList<PageGrid::Cell> PageGrid::cells(int count, const std::optional<QList<int>>& order)
{
    if (count < 1)
        return {};
    const QList<int> listed = order.value_or(QList<int>());
    const QSet<int> kept(listed.begin(), listed.end());
    QList<Cell> all;
    // The list holds only kept cells at this point, so its size gives the next position. A page
    // listed twice gets two cells.
    for (const int page : listed)
        all.append({page, true, int(all.size()) + 1});
    for (int page = 1; page <= count; ++page) {
        if (!kept.contains(page))
            all.append(order ? Cell{page, false, 0} : Cell{page, true, page});
    }
    return all;
}

void PageGrid::refresh()
{
    using enum ToolOptions::PageAction;
    const FileFacts facts = m_state.firstFacts();
    const ToolOptions::PageAction action = m_state.options.pageAction;
    Plan plan{.file = m_state.files.value(0), .count = facts.pageCount.value_or(0), .numbered = action == number};
    // The order stays unset until the page count is known, since it is worked out from that count.
    if (facts.pageCount)
        plan.order = m_state.options.pageOrder(plan.count);
    if (action == right || action == left)
        plan.turn = action == right ? 90 : -90;

    // The header is updated ahead of the comparison below, because whether the file has been read
    // isn't part of the plan.
    m_header->shown(facts.isRead);
    m_header->setText(plan.order ? u"Result: %1 of %2 pages, in this order"_s.arg(plan.order->size()).arg(plan.count)
                                 : u"Blank pages are found when it runs."_s);
    // Stores the new plan and compares the old one with it in one step. It must be stored before
    // the grid is filled, as cellFor() reads the file, the turn and the numbering from it.
    if (std::exchange(m_plan, plan) == plan)
        return;
    const QList<Cell> all = cells(plan.count, plan.order);
    // The function owns a copy of the list, so it can still be called after refresh has returned.
    m_grid->setItems(int(all.size()), [this, all](int index) { return cellFor(all[index]); });
}

QWidget* PageGrid::cellFor(const Cell& cell) const
{
    // Pages count from 1 here, but the thumbnail's index counts from 0.
    Thumb* thumb = (new Thumb(m_thumbnails))->setPage(m_plan.file, cell.page - 1)->fixedHeight(110);
    Label* label = Ui::note(u"Removed"_s, Font::caption2.bold())->lines(1)->centred();
    if (cell.kept) {
        thumb->turned(m_plan.turn);
        if (m_plan.numbered)
            thumb->numbered(cell.page);
        label->ink(m_state.screen.tint());
        // With an order the label gives both places: page 3 moved to the front reads "1 · p3".
        label->setText(m_plan.order ? u"%1 · p%2"_s.arg(cell.position).arg(cell.page)
                                    : Labels::pageNumbered.arg(cell.page));
    } else {
        thumb->faded(0.25);
    }
    return Column{thumb, label}.spacing(4).box();
}

} // namespace parvalo
