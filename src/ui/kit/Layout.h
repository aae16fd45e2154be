#pragma once

#include "ui/kit/Chain.h"
#include "ui/kit/Surface.h"

#include <memory>
#include <variant>
#include <vector>

class QLayout;

namespace parvalo {

class Box;
class Stack;

/// Flexible space. It gets only what no wide() or tall() neighbour takes.
struct Stretch {
    int minimum = 0;
};
/// Fixed space, on top of the spacing.
struct Space {
    int length;
};
/// A hairline across its row or column.
struct Divider {};

/// What a layout can hold. A null widget is left out, and a hidden one takes no space.
class Item {
public:
    Item() = default;
    Item(QWidget* widget);
    Item(const Stack& stack);
    Item(Stretch stretch);
    Item(Space space);
    Item(Divider divider);

    bool isNothing() const { return m_content.index() == 0; }

private:
    friend class Stack;
    std::variant<std::monostate, QWidget*, std::shared_ptr<const Stack>, Stretch, Space, Divider> m_content;
};

/// A description of a layout, made as a Row, Column, Flow, Grid or Layers:
///
///     Column{Row{title, Stretch{}, done}, Divider{}, content}.spacing(12).padding(22).attachTo(this);
///
/// A widget gets its natural size, and shrinks (text wraps or is cut) when room is short. Those that are wide() or
/// tall(), and stacks that hold such a widget or a Stretch, share the free room evenly. In a Column, all but
/// fixed-size controls span the width unless it is centred() or trailing().
class Stack {
public:
    enum class Kind { row, column, flow, grid, layers };
    enum class Align { start, centre, end, fill, baseline };

    struct Options {
        Kind kind;
        int spacing = 8;
        int lineSpacing = 8;
        QMargins padding;
        Align horizontal = Align::start;
        Align vertical = Align::start;
        int columns = 1;
        int narrowestColumn = 0;
    };

    Stack& add(Item item);
    bool isEmpty() const { return m_items.empty(); }

    /// 8 unless it is set.
    Stack& spacing(int points) { return spacing(points, points); }
    /// For a Flow or a Grid.
    Stack& spacing(int betweenColumns, int betweenLines);
    Stack& padding(int all) { return padding(all, all); }
    Stack& padding(int horizontal, int vertical) { return padding(horizontal, vertical, horizontal, vertical); }
    Stack& padding(int left, int top, int right, int bottom);

    // Left to right. Leading unless it is set.
    Stack& centred();
    Stack& trailing();
    // Top to bottom. A Row is middle() and a Column top() unless it is set.
    Stack& top();
    Stack& middle();
    Stack& bottom();
    /// Lines a Row up on the first line of its texts.
    Stack& baseline();
    /// Makes all of a Row as high as its highest.
    Stack& equalHeights();

    /// A Grid with that many equal columns.
    Stack& columns(int count);
    /// A Grid with as many equal columns as fit, none narrower than this.
    Stack& adaptive(int narrowestColumn);

    /// Makes it the layout of a widget that has none.
    void attachTo(QWidget* widget) const;
    /// As a widget of its own, which can be hidden, disabled or sized.
    Box* box() const;
    /// The same, on a background.
    Box* on(const Surface& surface) const;
    Box* on(Ink fill, double radius) const { return on(Surface{fill, radius}); }

protected:
    Stack(Kind kind, std::initializer_list<Item> items);

private:
    QLayout* build(QWidget* owner) const;

    Options m_options;
    std::vector<Item> m_items;
};

template <Stack::Kind kind>
struct StackOf : Stack {
    StackOf(std::initializer_list<Item> items = {})
        : Stack(kind, items)
    {
    }
};

using Row = StackOf<Stack::Kind::row>;
using Column = StackOf<Stack::Kind::column>;
/// Left to right, wrapping like words.
using Flow = StackOf<Stack::Kind::flow>;
/// Equal columns; the cells of one line are equally high.
using Grid = StackOf<Stack::Kind::grid>;
/// Later items lie over the first, which gives the size: `Layers{tile, Row{Stretch{}, star}.top().padding(8)}`.
using Layers = StackOf<Stack::Kind::layers>;

/// A widget with a background and a layout, whose content can be replaced. Without content and background it takes
/// no space, so `new Box` marks a region that is filled later.
class Box : public Chain<Box> {
public:
    Box();
    Box* surface(const Surface& surface);
    /// Replaces all that it holds. The old widgets go once the current event is handled, so a button may replace
    /// itself.
    Box* set(const Item& content);
    Box* set(const Stack& content);
    Box* clear() { return set(Item()); }
    /// Replaces the content only when `key` differs from that of the last call: the cheap way to refresh a region.
    void rebuild(const QString& key, const std::function<Item()>& build);

    bool isVacant() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Surface> m_surface;
    std::optional<QString> m_key;
};

/// A column of rows that are known by id. Rows that stay keep their widget, with its focus and its state.
class KeyedRows : public Chain<KeyedRows> {
public:
    explicit KeyedRows(int spacing);
    /// Puts the rows in this order, making those that are new and dropping those that are gone.
    void sync(const QStringList& ids, const std::function<QWidget*(const QString& id)>& make);

    template <class RowType = QWidget>
    RowType* row(const QString& id) const
    {
        return static_cast<RowType*>(m_rows.value(m_ids.indexOf(id)));
    }

private:
    int m_spacing;
    QStringList m_ids;
    QList<QWidget*> m_rows;
};

namespace Ui {

/// Takes a widget off the screen now, and deletes it once the current event is handled.
void discard(QWidget* widget);
/// Takes a widget off the screen now, to be shown again later.
void putAway(QWidget* widget);
/// Lays out now what waits to be laid out, and has what was newly shown painted with the rest. Qt otherwise climbs one
/// level of nesting for each turn of the event loop, and paints the window at every turn: a search that changed its
/// results painted them three times.
void settle();

} // namespace Ui

} // namespace parvalo
