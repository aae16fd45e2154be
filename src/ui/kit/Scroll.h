#pragma once

#include "ui/kit/Layout.h"

#include <QMap>
#include <QScrollArea>

namespace parvalo {

/// Scrolls its content, without a background or a frame. The bar lies over the content's last 11 points.
class ScrollView : public Chain<ScrollView, QScrollArea> {
public:
    enum class Direction { down, sideways, both };
    ScrollView(Direction direction, const Item& content);

    /// Holds the content; replace that through it.
    parvalo::Box* content() const { return m_content; }
    /// As high as its content, up to its maxHeight(), rather than taking the free height.
    ScrollView* fitting();
    void scrollToTop();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Direction m_direction;
    parvalo::Box* m_content;
    bool m_fitting = false;
};

/// A long list or grid inside a ScrollView. Its cells are equally high, and made only as they come near the view.
class LazyGrid : public Chain<LazyGrid> {
public:
    struct Shape {
        int rowHeight;
        int spacing = 0;
        int columns = 1;
        int narrowestColumn = 0;        ///< When set, there are as many columns as fit.
        std::optional<int> lineSpacing; ///< Between rows, when it isn't the spacing between columns.

        int lineGap() const { return lineSpacing.value_or(spacing); }
        int linePitch() const { return rowHeight + lineGap(); }
    };
    using Maker = std::function<QWidget*(int index)>;
    /// Where the item that had this index is now, or -1.
    using Follower = std::function<qsizetype(int index)>;
    /// Takes the cell of an item, by the index it had, that is no longer wanted, to hand it to the maker again.
    using Keeper = std::function<void(int index, QWidget* cell)>;

    explicit LazyGrid(Shape shape, int count = 0, Maker make = {});
    /// Replaces all cells, but for those that can be followed to a new place. Those left are deleted, or hidden and
    /// handed to the keeper if there is one.
    LazyGrid* setItems(int count, Maker make, const Follower& follow = {}, const Keeper& keep = {});
    int count() const { return m_count; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;

private:
    int columnsAt(int width) const;
    QRect frameOf(int index) const;
    QList<int> missingCells() const;
    void makeMissingCells();

    Shape m_shape;
    int m_count = 0;
    Maker m_make;
    QMap<int, QWidget*> m_cells;
    QMetaObject::Connection m_scrolling;
};

namespace Ui {

/// Up and down. It takes the free room.
ScrollView* scroll(const Item& content);
/// One line that scrolls sideways, without a bar.
ScrollView* strip(const Item& content);

} // namespace Ui

} // namespace parvalo
