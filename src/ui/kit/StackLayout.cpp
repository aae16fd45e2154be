/*
 * Lays items out as a row, a column, wrapping lines, a grid or layers. The enclosing layout first
 * asks for sizes, which come from measures() and heightForWidth(), and then calls setGeometry(),
 * which places the items. Heights and placement both come from arrange(), without and with a given
 * height, so that they agree. Frames match the items in measures() by position, and those are just
 * the items that take space. Results are kept until invalidate() drops them, here and in enclosing
 * stacks. Rows and columns divide their length through line(), share() and level().
 */
#include "ui/kit/StackLayout.h"

#include "ui/kit/Label.h"

#include <numeric>

namespace parvalo {
namespace {

using Align = Stack::Align;
using Kind = Stack::Kind;

/// What one item wants along the direction of its stack.
struct Extent {
    int minimum;
    int hint;
    int maximum;
    bool grows;
    // A spacer gets no gap of its own, and stretches only into what the other items leave.
    bool isSpacer;
};

struct Span {
    int start;
    int length;
};

struct Range {
    int lowest;
    int highest;
};

bool grows(const QLayoutItem* item, Qt::Orientation direction)
{
    // An item that wants to expand but whose minimum equals its maximum doesn't count as growing,
    // or it would claim room it can't use.
    const QSize room = item->maximumSize() - item->minimumSize();
    return (item->expandingDirections() & direction)
           && (direction == Qt::Horizontal ? room.width() : room.height()) > 0;
}

bool takesSpace(QLayoutItem* item)
{
    if (const auto* box = dynamic_cast<const Box*>(item->widget()); box && box->isVacant())
        return false;
    // A spacer item calls itself empty, so it is asked about first.
    return item->spacerItem() || !item->isEmpty();
}

int heightAt(const QLayoutItem* item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

int sum(const QList<int>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0);
}

/// Lengths within their ranges that are as equal as can be and, if the ranges allow it, add up to the total.
QList<int> level(const QList<Range>& ranges, int total)
{
    // Cuts each range at a common mark. The lowest wins over the mark, so the sum can exceed the
    // total when the minimums do.
    const auto at = [&](int mark) {
        QList<int> lengths;
        for (const Range& range : ranges)
            lengths.append(std::max(range.lowest, std::min(mark, range.highest)));
        return lengths;
    };
    int low = 0;
    // Searches for the highest mark whose lengths still fit. Ranges of 0 to 30, 0 to 100 and 0 to
    // 100 with a total of 200 end at mark 85, as 30 + 85 + 85. Rounding the middle up is needed:
    // between 4 and 5 it would otherwise stay at 4 for ever.
    for (int high = std::max(total, 0); low < high;) {
        const int mark = (low + high + 1) / 2;
        if (sum(at(mark)) <= total)
            low = mark;
        else
            high = mark - 1;
    }
    QList<int> lengths = at(low);
    int spare = total - sum(lengths);
    // Whole marks can leave a few pixels over, which go one each to the first items that stopped
    // at the mark and may still grow. A total of 201 in the example above gives 30, 86 and 85.
    for (qsizetype index = 0; index < lengths.size() && spare > 0; ++index) {
        if (lengths[index] == low && low < ranges[index].highest) {
            ++lengths[index];
            --spare;
        }
    }
    return lengths;
}

QList<int> share(const QList<Extent>& extents, int total)
{
    int wanted = 0;
    for (const Extent& extent : extents)
        wanted += extent.hint;

    QList<Range> ranges;
    for (const Extent& extent : extents) {
        // Too little room: items shrink from their hints towards their minimums, the longest
        // first. Hints of 100 and 40 in a total of 120 become 80 and 40 if the minimums allow it.
        if (wanted > total)
            ranges.append({extent.minimum, extent.hint});
        else if (extent.grows && !extent.isSpacer)
            ranges.append({extent.minimum, extent.maximum});
        else
            ranges.append({extent.hint, extent.hint});
    }
    const QList<int> lengths = level(ranges, total);

    // A second pass hands what is left to the growing spacers, while the other lengths are now
    // fixed. An item of 50 between two such spacers with no hint, in a total of 150, leaves 50 for
    // each. A growing item without a maximum has already taken the room, and they get none.
    for (qsizetype index = 0; index < extents.size(); ++index)
        ranges[index] = {lengths[index], extents[index].grows && extents[index].isSpacer ? total : lengths[index]};
    return level(ranges, total);
}

int offset(Align align, int room)
{
    // Negative room counts as none, so content that is too long starts at the leading edge and
    // runs over at the far one.
    return align == Align::centre ? std::max(room, 0) / 2 : align == Align::end ? std::max(room, 0) : 0;
}

/// Places the extents along a line. Without a total, each gets its hint.
QList<Span> line(const QList<Extent>& extents, std::optional<int> total, int spacing, Align align)
{
    // Gaps lie between solid items alone: two items with a spacer between them have one gap, not
    // two.
    const int solid = int(std::ranges::count(extents, false, &Extent::isSpacer));
    const int gaps = spacing * std::max(solid - 1, 0);
    QList<int> lengths;
    for (const Extent& extent : extents)
        lengths.append(extent.hint);
    if (total)
        lengths = share(extents, *total - gaps);

    QList<Span> spans;
    int position = total ? offset(align, *total - gaps - sum(lengths)) : 0;
    bool afterSolid = false;
    for (qsizetype index = 0; index < extents.size(); ++index) {
        // The spacing goes before a solid item unless it is the first, which adds up to the gaps
        // subtracted above.
        if (!extents[index].isSpacer && std::exchange(afterSolid, true))
            position += spacing;
        spans.append({position, lengths[index]});
        position += lengths[index];
    }
    return spans;
}

int baselineOf(QLayoutItem* item, int height)
{
    constexpr int belowMiddle = 5; // Of body text that is centred in a control.
    const auto* label = dynamic_cast<const Label*>(item->widget());
    // For a control that isn't a label this is an estimate: one 28 high has its baseline at 19.
    return label ? label->baseline() : height / 2 + belowMiddle;
}

bool spansColumn(QLayoutItem* item)
{
    // Spacers and nested layouts have no widget and count as spanning.
    return !item->widget() || (item->widget()->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag);
}

int bottomOf(const QList<QRect>& frames)
{
    int bottom = 0;
    for (const QRect& frame : frames)
        bottom = std::max(bottom, frame.y() + frame.height());
    return bottom;
}

} // namespace

StackLayout::StackLayout(const Stack::Options& options)
    : m_options(options)
{
    setContentsMargins(0, 0, 0, 0);
}

StackLayout::~StackLayout()
{
    // A child layout removes itself from its parent as it is deleted. The list is already empty by
    // then, so the loop isn't disturbed.
    qDeleteAll(std::exchange(m_items, {}));
}

void StackLayout::append(QWidget* widget, bool spans)
{
    m_items.append(new QWidgetItemV2(widget));
    if (spans)
        m_spanning.append(m_items.last());
}

void StackLayout::append(QLayout* layout)
{
    addChildLayout(layout);
    m_items.append(layout);
}

void StackLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* StackLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    // m_spanning holds the same pointers without owning them, and must not keep one that now
    // belongs to the caller.
    m_spanning.removeOne(item);
    invalidate();
    return item;
}

void StackLayout::invalidate()
{
    // The measures hold plain pointers to items, so they can't outlive a change of the list.
    m_measures.reset();
    m_heightsForWidths.clear();
    // An enclosing stack remembers its items too, and one of them may be about to go.
    if (auto* outer = dynamic_cast<StackLayout*>(parent()))
        outer->invalidate();
    QLayout::invalidate();
}

QSize StackLayout::combined(const QList<QLayoutItem*>& items, Qt::SizeHint which) const
{
    const bool isHint = which == Qt::PreferredSize;
    const auto sizeOf = [isHint](QLayoutItem* item) { return isHint ? item->sizeHint() : item->minimumSize(); };
    QSize largest(0, 0);
    QSize total(0, 0);
    int solid = 0;
    for (QLayoutItem* item : items) {
        const QSize size = sizeOf(item);
        largest = largest.expandedTo(size);
        total += size;
        solid += !item->spacerItem();
    }
    const int gaps = m_options.spacing * std::max(solid - 1, 0);
    switch (m_options.kind) {
    case Kind::row: return {total.width() + gaps, largest.height()};
    case Kind::column: return {largest.width(), total.height() + gaps};
    // A flow would like to be a single line, but can be as narrow as its widest item. The height
    // of its lines comes from heightForWidth().
    case Kind::flow: return {isHint ? total.width() + gaps : largest.width(), largest.height()};
    case Kind::grid: {
        const int cell = std::max(largest.width(), m_options.narrowestColumn);
        // Three columns with cells of 100 and a spacing of 10 want 330 - 10 = 320. The minimum is
        // 0 because the columns narrow with the width.
        return {isHint ? (cell + m_options.spacing) * m_options.columns - m_options.spacing : 0, largest.height()};
    }
    case Kind::layers: break;
    }
    return items.isEmpty() ? QSize(0, 0) : sizeOf(items.first());
}

const StackLayout::Measures& StackLayout::measures() const
{
    if (m_measures)
        return *m_measures;
    Measures measures;
    const bool wrapsItems = m_options.kind == Kind::flow || m_options.kind == Kind::grid;
    for (QLayoutItem* item : m_items) {
        if (!takesSpace(item))
            continue;
        measures.items.append(item);
        // In layers the first item alone decides how the stack grows and wraps; the others are
        // merely placed over it.
        if (m_options.kind == Kind::layers && measures.items.size() > 1)
            continue;
        measures.wraps |= wrapsItems || item->hasHeightForWidth();
        if (wrapsItems || grows(item, Qt::Horizontal))
            measures.expanding |= Qt::Horizontal;
        if (!wrapsItems && grows(item, Qt::Vertical))
            measures.expanding |= Qt::Vertical;
    }
    measures.hint = combined(measures.items, Qt::PreferredSize).grownBy(m_options.padding);
    measures.minimum = combined(measures.items, Qt::MinimumSize).grownBy(m_options.padding);
    return m_measures.emplace(std::move(measures));
}

int StackLayout::heightForWidth(int width) const
{
    for (const QSize& known : m_heightsForWidths) {
        if (known.width() == width)
            return known.height();
    }
    constexpr qsizetype mostRemembered = 4;
    const QMargins& padding = m_options.padding;
    const int content = bottomOf(arrange(width - padding.left() - padding.right(), {}));
    // The latest goes first and the oldest drops out. With 16 of padding on either side, a width
    // of 300 has its content arranged in 268.
    m_heightsForWidths.prepend({width, padding.top() + content + padding.bottom()});
    m_heightsForWidths.resize(std::min(m_heightsForWidths.size(), mostRemembered));
    return m_heightsForWidths.first().height();
}

void StackLayout::setGeometry(const QRect& bounds)
{
    QLayout::setGeometry(bounds);
    const QRect inner = bounds.marginsRemoved(m_options.padding);
    // A copy, since placing an item may invalidate this layout and so drop the measures.
    const QList<QLayoutItem*> placed = measures().items;
    const Frames frames = arrange(inner.width(), inner.height());
    for (qsizetype index = 0; index < placed.size(); ++index)
        placed[index]->setGeometry(frames[index].translated(inner.topLeft()));
    // A vacant box is still visible, and would take the clicks of whatever moves under it.
    for (QLayoutItem* item : std::as_const(m_items)) {
        if (placed.size() != m_items.size() && !takesSpace(item))
            item->setGeometry({inner.topLeft(), QSize(0, 0)});
    }
}

StackLayout::Frames StackLayout::arrange(int width, std::optional<int> height) const
{
    // Padding wider than the layout would make this negative.
    width = std::max(width, 0);
    switch (m_options.kind) {
    case Kind::row: return arrangeRow(width, height);
    case Kind::column: return arrangeColumn(width, height);
    case Kind::flow: return arrangeFlow(width);
    case Kind::grid: return arrangeGrid(width);
    case Kind::layers: break;
    }
    return arrangeLayers(width, height);
}

StackLayout::Frames StackLayout::arrangeRow(int width, std::optional<int> height) const
{
    const QList<QLayoutItem*> items = measures().items;
    QList<Extent> extents;
    for (QLayoutItem* item : items) {
        extents.append({item->minimumSize().width(), item->sizeHint().width(), item->maximumSize().width(),
                        grows(item, Qt::Horizontal), item->spacerItem() != nullptr});
    }
    // Widths are settled first, as the height of wrapping text depends on them.
    const QList<Span> spans = line(extents, width, m_options.spacing, m_options.horizontal);

    Frames frames;
    int lowestBaseline = 0;
    for (qsizetype index = 0; index < items.size(); ++index) {
        frames.append({spans[index].start, 0, spans[index].length, heightAt(items[index], spans[index].length)});
        lowestBaseline = std::max(lowestBaseline, baselineOf(items[index], frames.last().height()));
    }
    // Without a given height the row is as high as its tallest item.
    const int room = height.value_or(bottomOf(frames));
    for (qsizetype index = 0; index < items.size(); ++index) {
        QLayoutItem* item = items[index];
        QRect& frame = frames[index];
        const bool fills = m_options.vertical == Align::fill || grows(item, Qt::Vertical) || m_spanning.contains(item);
        frame.setHeight(std::min(room, fills ? item->maximumSize().height() : frame.height()));
        // Items move down until their baselines meet the lowest: beside a control whose baseline
        // is at 19, a label with its baseline at 14 starts at 5. An item that fills the height is
        // left out of this.
        frame.moveTop(m_options.vertical == Align::baseline && !fills
                          ? lowestBaseline - baselineOf(item, frame.height())
                          : offset(m_options.vertical, room - frame.height()));
    }
    return frames;
}

StackLayout::Frames StackLayout::arrangeColumn(int width, std::optional<int> height) const
{
    Frames frames;
    QList<Extent> extents;
    for (QLayoutItem* item : measures().items) {
        // At the start alignment, widgets that may grow take the full width as well; under the
        // other alignments they keep their hint unless they expand or were appended as spanning.
        const bool fills = grows(item, Qt::Horizontal) || m_spanning.contains(item)
                           || (m_options.horizontal == Align::start && spansColumn(item));
        const int itemWidth = std::min(width, fills ? item->maximumSize().width() : item->sizeHint().width());
        frames.append({offset(m_options.horizontal, width - itemWidth), 0, itemWidth, 0});

        const int natural = heightAt(item, itemWidth);
        const bool flexible = grows(item, Qt::Vertical);
        // Text that wraps keeps its full height in a column that is too short, rather than losing
        // lines; other items may shrink to their minimum.
        const int least = flexible || !item->hasHeightForWidth() ? item->minimumSize().height() : natural;
        extents.append({least, natural, item->maximumSize().height(), flexible, item->spacerItem() != nullptr});
    }
    const QList<Span> spans = line(extents, height, m_options.spacing, m_options.vertical);
    for (qsizetype index = 0; index < frames.size(); ++index)
        frames[index].setRect(frames[index].x(), spans[index].start, frames[index].width(), spans[index].length);
    return frames;
}

StackLayout::Frames StackLayout::arrangeFlow(int width) const
{
    Frames frames;
    QPoint next(0, 0);
    for (QLayoutItem* item : measures().items) {
        const int itemWidth = std::min(width, item->sizeHint().width());
        // The first item of a line never wraps, however wide. At a width of 200 with a spacing of
        // 8, two items of 90 fit; the third would start at 196 and so opens a new line under the
        // lowest frame so far.
        if (next.x() > 0 && next.x() + itemWidth > width)
            next = {0, bottomOf(frames) + m_options.lineSpacing};
        frames.append({next, QSize(itemWidth, heightAt(item, itemWidth))});
        next.rx() += itemWidth + m_options.spacing;
    }
    return frames;
}

StackLayout::Frames StackLayout::arrangeGrid(int width) const
{
    const QList<QLayoutItem*> items = measures().items;
    const int pitch = width + m_options.spacing;
    const int fitting = m_options.narrowestColumn ? pitch / (m_options.narrowestColumn + m_options.spacing) : 0;
    // The given number of columns is a floor: where 3 of the narrowest would fit and 4 are asked
    // for, there are 4, each narrower.
    const int columns = std::max({1, fitting, m_options.columns});

    Frames frames;
    int top = 0;
    for (qsizetype first = 0; first < items.size(); first += columns) {
        int lineHeight = 0;
        for (int column = 0; column < columns && first + column < items.size(); ++column) {
            const int left = pitch * column / columns;
            frames.append({left, top, pitch * (column + 1) / columns - m_options.spacing - left, 0});
            lineHeight = std::max(lineHeight, heightAt(items[first + column], frames.last().width()));
        }
        // The cells of a line share the height of its tallest, known only once the whole line was
        // measured.
        for (qsizetype index = first; index < frames.size(); ++index)
            frames[index].setHeight(lineHeight);
        top += lineHeight + m_options.lineSpacing;
    }
    return frames;
}

StackLayout::Frames StackLayout::arrangeLayers(int width, std::optional<int> height) const
{
    const QList<QLayoutItem*> items = measures().items;
    if (items.isEmpty())
        return {};
    // The layers share one frame. Without a given height it is as high as the first item wants to
    // be at this width.
    return Frames(items.size(), QRect(0, 0, width, height ? *height : heightAt(items.first(), width)));
}

} // namespace parvalo
