#pragma once

#include "ui/kit/Chain.h"

namespace parvalo {

class Label;
class LazyGrid;
class Thumbnails;
class ToolState;

/// The pages of the first PDF, as Organise PDF will leave them.
class PageGrid : public Chain<PageGrid> {
public:
    struct Cell {
        int page;
        bool kept;
        int position; ///< In the result, from 1. 0 when it isn't kept.

        bool operator==(const Cell&) const = default;
    };

    PageGrid(const ToolState& state, Thumbnails& thumbnails);

    /// The kept pages in their order, then the removed ones. Without an order all are kept.
    static QList<Cell> cells(int count, const std::optional<QList<int>>& order);

private:
    /// All that the cells show.
    struct Plan {
        QString file;
        int count = 0;
        std::optional<QList<int>> order;
        int turn = 0;
        bool numbered = false;

        bool operator==(const Plan&) const = default;
    };

    void refresh();
    QWidget* cellFor(const Cell& cell) const;

    const ToolState& m_state;
    Thumbnails& m_thumbnails;
    Plan m_plan;
    Label* m_header;
    LazyGrid* m_grid;
};

} // namespace parvalo
