#pragma once

#include "ui/kit/Button.h"

namespace parvalo {

/// How many columns and rows a tile asks for.
struct BentoSpan {
    int w = 1;
    int h = 1;
};

/// A board's grid: equal columns, rows of one height, and tiles that cover whole cells.
///
///     (new Bento(4, 210, 14))->add(Bento::cell(Column{title, chart}, Tint::cyan), {2, 1})->add(tile);
class Bento : public Chain<Bento> {
public:
    struct Slot {
        int col;
        int row;
        int w;
        int h;
        bool operator==(const Slot&) const = default;
    };
    static constexpr double cellRadius = 20;
    static constexpr int cellPadding = 16;

    Bento(int columns, int unit, int spacing);
    /// In the first place where it fits, which may be a hole that a wider tile left.
    Bento* add(QWidget* tile, BentoSpan span = {});
    static QList<Slot> pack(const QList<BentoSpan>& spans, int columns);

    // The tile style: a rounded panel, with a wash of the tint in its first corner.
    static Surface cellSurface(std::optional<Ink> tint = {});
    /// Pads the content and puts it on that surface.
    static Box* cell(Stack content, std::optional<Ink> tint = {});
    /// The same, pressed as a whole.
    static Tile* cellButton(const QString& name, Stack content, Action action, std::optional<Ink> tint = {});

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    int m_columns;
    int m_unit;
    int m_spacing;
    QList<QWidget*> m_tiles;
    QList<BentoSpan> m_spans;
    QList<Slot> m_slots;
};

} // namespace parvalo
