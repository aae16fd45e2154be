/*
 * Lays tiles out on a grid of equal columns and fixed-height rows. Each added tile goes into the
 * first gap that takes its span, and the resulting cells give both the height that the grid asks
 * for and, on every resize, the pixel geometry. Tiles, spans and slots are parallel lists, so one
 * index must mean the same tile in all three.
 */
#include "ui/home/Bento.h"

namespace parvalo {
namespace {

constexpr int naturalWidth = 1100;

QRect cellsOf(const Bento::Slot& slot)
{
    return {slot.col, slot.row, slot.w, slot.h};
}

// Scans left to right, then down. In four columns, a 2×1 and three 1×1 tiles land at (0,0), (2,0),
// (3,0) and (0,1). The search ends because the rows below all taken slots are free.
Bento::Slot firstFree(const QList<Bento::Slot>& taken, BentoSpan span, int columns)
{
    // A height of 0 would make an empty rectangle, which intersects nothing, so the tile would
    // land on top of another.
    Bento::Slot slot{0, 0, std::clamp(span.w, 1, columns), std::max(span.h, 1)};
    const auto isInTheWay = [&](const Bento::Slot& other) { return cellsOf(other).intersects(cellsOf(slot)); };
    while (std::ranges::any_of(taken, isInTheWay)) {
        if (++slot.col + slot.w > columns) {
            slot.col = 0;
            ++slot.row;
        }
    }
    return slot;
}

} // namespace

Bento::Bento(int columns, int unit, int spacing)
    : m_columns(columns)
    , m_unit(unit)
    , m_spacing(spacing)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QList<Bento::Slot> Bento::pack(const QList<BentoSpan>& spans, int columns)
{
    QList<Slot> packed;
    for (const BentoSpan span : spans)
        packed.append(firstFree(packed, span, columns));
    return packed;
}

Bento* Bento::add(QWidget* tile, BentoSpan span)
{
    m_tiles.append(tile);
    m_spans.append(span);
    m_slots = pack(m_spans, m_columns);
    tile->setParent(this);
    tile->show();
    if (isVisible())
        place();
    updateGeometry();
    return this;
}

QSize Bento::sizeHint() const
{
    int rows = 0;
    for (const Slot& slot : m_slots)
        rows = std::max(rows, slot.row + slot.h);
    return {naturalWidth, m_unit * rows + m_spacing * std::max(rows - 1, 0)};
}

void Bento::resizeEvent(QResizeEvent*)
{
    place();
}

void Bento::place()
{
    // Edges are rounded rather than widths, so that all gaps are equal and the last tile ends with the grid.
    const auto leftOf = [this](int column) { return (width() + m_spacing) * column / m_columns; };
    const int pitch = m_unit + m_spacing;
    for (qsizetype index = 0; index < m_tiles.size(); ++index) {
        const auto [col, row, w, h] = m_slots[index];
        // At width 1100 with four columns and gaps of 14, the edges fall at 0, 278, 557, 835 and
        // 1114, so the widths are 264, 265, 264 and 265 and the last tile ends at 1100.
        m_tiles[index]->setGeometry(leftOf(col), pitch * row, leftOf(col + w) - leftOf(col) - m_spacing,
                                    pitch * h - m_spacing);
    }
}

Surface Bento::cellSurface(std::optional<Ink> tint)
{
    return tint ? Surface{tint->opacity(0.16), cellRadius}.fadingTo(Ink::panel) : Surface{Ink::panel, cellRadius};
}

Box* Bento::cell(Stack content, std::optional<Ink> tint)
{
    return content.padding(cellPadding).on(cellSurface(tint));
}

Tile* Bento::cellButton(const QString& name, Stack content, Action action, std::optional<Ink> tint)
{
    return Ui::tile(name, content.padding(cellPadding), std::move(action))->surface(cellSurface(tint));
}

} // namespace parvalo
