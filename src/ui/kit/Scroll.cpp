/*
 * Gives content a scrolling frame, and fills long lists with widgets only near the visible part.
 * ScrollView wraps its content in a Box and derives its own size from it. LazyGrid works out the
 * height of its rows by arithmetic, while m_cells holds just the widgets made so far, keyed by
 * index. Showing, scrolling, moving, resizing and painting lead to missingCells(), and
 * makeMissingCells() asks the maker for what that lists. Cells once made stay until setItems()
 * sorts them out.
 */
#include "ui/kit/Scroll.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace parvalo {
namespace {

QScrollArea* enclosingScrollArea(const QWidget* widget)
{
    for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            return area;
    }
    return nullptr;
}

} // namespace

ScrollView::ScrollView(Direction direction, const Item& content)
    : m_direction(direction)
    , m_content((new parvalo::Box)->set(content))
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(m_content);
    // This has to follow setWidget(), which turns the background fill on.
    m_content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    if (direction != Direction::both)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (direction == Direction::down)
        m_content->setMinimumWidth(1); // Never wider than the view, which couldn't scroll there.
    if (direction == Direction::sideways) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // With this policy the scroll area can't squeeze the content below its hint, so a long row
        // overflows and scrolls.
        m_content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
}

ScrollView* ScrollView::fitting()
{
    m_fitting = true;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return this;
}

void ScrollView::scrollToTop()
{
    verticalScrollBar()->setValue(0);
}

QSize ScrollView::sizeHint() const
{
    const QSize natural = m_content->sizeHint().expandedTo({0, 0});
    // Content of 600 by 900 asks for just 240 by 120 here and takes more if the layout has it; a
    // strip or a fitting view asks for the full 600 by 900.
    return m_direction == Direction::sideways || m_fitting ? natural : natural.boundedTo({240, 120});
}

QSize ScrollView::minimumSizeHint() const
{
    return {0, m_direction == Direction::sideways ? sizeHint().height() : 0};
}

bool ScrollView::hasHeightForWidth() const
{
    return m_fitting && m_content->hasHeightForWidth();
}

int ScrollView::heightForWidth(int width) const
{
    return m_content->heightForWidth(width);
}

bool ScrollView::event(QEvent* event)
{
    // In these modes the hint follows the content without a bound, so the enclosing layout must
    // ask again when the content changes.
    if (event->type() == QEvent::LayoutRequest && (m_fitting || m_direction == Direction::sideways))
        updateGeometry();
    return QScrollArea::event(event);
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    // Most mice have only the one wheel.
    if (m_direction == Direction::sideways && horizontalScrollBar()->maximum() > 0)
        QCoreApplication::sendEvent(horizontalScrollBar(), event);
    else
        QScrollArea::wheelEvent(event);
}

LazyGrid::LazyGrid(Shape shape, int count, Maker make)
    : m_shape(shape)
    , m_count(count)
    , m_make(std::move(make))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // At width 0 missingCells() lists nothing, so no cell is made before a layout has given the
    // grid its room.
    resize(0, 0);
}

LazyGrid* LazyGrid::setItems(int count, Maker make, const Follower& follow, const Keeper& keep)
{
    const QMap<int, QWidget*> earlier = std::exchange(m_cells, {});
    for (auto cell = earlier.cbegin(); cell != earlier.cend(); ++cell) {
        const int index = follow ? int(follow(cell.key())) : -1;
        // If two cells are followed to the same index, the one with the lower old index stays and
        // the other is put away or discarded.
        if (index >= 0 && !m_cells.contains(index)) {
            m_cells.insert(index, *cell);
        } else if (keep) {
            Ui::putAway(*cell);
            keep(cell.key(), *cell);
        } else {
            Ui::discard(*cell);
        }
    }
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell) {
        (*cell)->setGeometry(frameOf(cell.key()));
        (*cell)->raise(); // For the Tab key.
    }
    m_count = count;
    m_make = std::move(make);
    updateGeometry();
    // If the new items need the same height, no Resize event comes, so the cells are made from
    // here.
    makeMissingCells();
    return this;
}

int LazyGrid::columnsAt(int width) const
{
    if (m_shape.narrowestColumn == 0)
        return m_shape.columns;
    // The last column needs no spacing after it, hence the one added to the width: with columns of
    // 100 and a spacing of 10, a width of 320 gives 330 / 110 = 3, and 319 gives 2.
    return std::max(1, (width + m_shape.spacing) / (m_shape.narrowestColumn + m_shape.spacing));
}

QSize LazyGrid::sizeHint() const
{
    return {m_shape.narrowestColumn, heightForWidth(width())};
}

int LazyGrid::heightForWidth(int width) const
{
    // Rounds up to whole rows: 7 items in 3 columns make 3. The last row has no gap under it, and
    // without items the result would be negative but for the limit at 0.
    const int rows = (m_count + columnsAt(width) - 1) / columnsAt(width);
    return std::max(0, rows * m_shape.linePitch() - m_shape.lineGap());
}

QRect LazyGrid::frameOf(int index) const
{
    const int columns = columnsAt(width());
    const int pitch = width() + m_shape.spacing;
    // Both edges are rounded from the whole pitch, so leftover pixels spread over the columns and
    // the last ends at the grid's edge. A width of 101 in 3 columns with a spacing of 5 gives
    // widths of 30, 30 and 31.
    const int left = pitch * (index % columns) / columns;
    const int right = pitch * (index % columns + 1) / columns - m_shape.spacing;
    return {left, index / columns * m_shape.linePitch(), right - left, m_shape.rowHeight};
}

QList<int> LazyGrid::missingCells() const
{
    if (!isVisible() || width() == 0)
        return {};
    const QScrollArea* area = enclosingScrollArea(this);
    const QWidget* view = area ? area->viewport() : window();
    // How far the view's top lies below the grid's own; negative while the grid starts further
    // down in the view.
    const int top = -mapTo(view, QPoint(0, 0)).y();
    const int pitch = m_shape.linePitch();
    const int columns = columnsAt(width());
    // One row beyond the view, and always the first, so that the Tab key has somewhere to go.
    const int first = std::max(0, top / pitch - 1) * columns;
    // With a pitch of 48, 3 columns, top 480 and a view 300 high, first is 27 and end is 54, which
    // is rows 9 to 17.
    const int end = std::min(m_count, std::max(1, (top + view->height() + 2 * pitch) / pitch * columns));
    QList<int> missing;
    for (int index = first; index < end; ++index) {
        if (!m_cells.contains(index))
            missing.append(index);
    }
    return missing;
}

void LazyGrid::makeMissingCells()
{
    for (const int index : missingCells()) {
        QWidget* cell = m_make(index);
        cell->setParent(this);
        // The order of the children is the order of the Tab key, and a cell handed back may be anywhere among them.
        if (const auto next = m_cells.upperBound(index); next != m_cells.end())
            cell->stackUnder(*next);
        else
            cell->raise();
        m_cells.insert(index, cell);
        // setParent() hid the cell, so it is shown again, once it has its place.
        cell->setGeometry(frameOf(index));
        cell->show();
    }
}

bool LazyGrid::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The grid may be shown repeatedly, and in another scroll area by then, so the earlier
        // connection goes first.
        disconnect(m_scrolling);
        if (const QScrollArea* area = enclosingScrollArea(this))
            m_scrolling =
                connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { makeMissingCells(); });
        makeMissingCells();
        break;
    case QEvent::Resize:
        for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell)
            (*cell)->setGeometry(frameOf(cell.key()));
        makeMissingCells();
        break;
    case QEvent::Move:
        // What lies above it grew or shrank.
        makeMissingCells();
        break;
    // The cells wait for the event loop, as adding children would disturb the paint under way.
    case QEvent::Paint:
        // It came into view some other way: the window grew, or something above it went.
        if (!missingCells().isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { makeMissingCells(); }, Qt::QueuedConnection);
        break;
    default: break;
    }
    return QWidget::event(event);
}

ScrollView* Ui::scroll(const Item& content)
{
    return new ScrollView(ScrollView::Direction::down, Column{content});
}

ScrollView* Ui::strip(const Item& content)
{
    return new ScrollView(ScrollView::Direction::sideways, Row{content});
}

} // namespace parvalo
