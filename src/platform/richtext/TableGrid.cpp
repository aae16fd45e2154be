/*
 * Lays the rows of a table on one shared grid of columns. Widths are first held within bounds,
 * then rightEdges collects where cells end and merges edges that nearly meet. Each cell is fitted
 * to those edges, and a table wider than the text area shrinks as a whole.
 */
#include "platform/richtext/TableGrid.h"

namespace parvalo::RichText {
namespace {

/// Edges that lie closer together are the same one.
constexpr double tolerance = 2;
constexpr double narrowestCell = 3 * tolerance;
constexpr double widestCell = 10 * textWidth;

QList<double> rightEdges(const QList<QList<Cell>>& rows)
{
    QList<double> all;
    for (const auto& row : rows) {
        double edge = 0;
        for (const Cell& cell : row)
            all.append(edge += cell.width);
    }
    std::ranges::sort(all);
    QList<double> distinct;
    for (const double edge : all) {
        if (distinct.isEmpty() || edge > distinct.last() + tolerance)
            distinct.append(edge);
    }
    return distinct;
}

} // namespace

Table tableOf(QList<QList<Cell>> rows)
{
    for (auto& row : rows) {
        // The least width is three tolerances, so a cell still spans at least one column after
        // edges merge.
        for (Cell& cell : row)
            cell.width = std::clamp(cell.width, narrowestCell, widestCell);
    }
    QList<double> edges = rightEdges(rows);
    edges.prepend(0);
    const double scale = std::min(1.0, textWidth / edges.last());

    for (auto& row : rows) {
        double edge = 0;
        qsizetype start = 0;
        for (Cell& cell : row) {
            edge += cell.width;
            // Takes the last grid edge at or before the cell's own: with edges 0, 100 and 200, a
            // cell ending at 101 gets index 1. A row's last cell reaches the table's right edge.
            const qsizetype end =
                &cell == &row.last() ? edges.size() - 1 : std::ranges::upper_bound(edges, edge) - edges.begin() - 1;
            cell.columns = int(end - start);
            cell.width = (edges[end] - edges[start]) * scale;
            start = end;
        }
    }
    Table table{.rows = std::move(rows)};
    for (qsizetype index = 1; index < edges.size(); ++index)
        table.columnWidths.append((edges[index] - edges[index - 1]) * scale);
    return table;
}

} // namespace parvalo::RichText
