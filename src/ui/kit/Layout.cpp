#include "ui/kit/Layout.h"

#include "ui/kit/Painter.h"
#include "ui/kit/StackLayout.h"

#include <QCoreApplication>

namespace parvalo {
namespace {

QWidget* hairline(bool upright)
{
    Box* line = (new Box)->surface({Ink::separator});
    return upright ? line->fixedWidth(1) : line->fixedHeight(1);
}

QSpacerItem* spacer(bool across, int length, QSizePolicy::Policy policy)
{
    return across ? new QSpacerItem(length, 0, policy, QSizePolicy::Fixed)
                  : new QSpacerItem(0, length, QSizePolicy::Fixed, policy);
}

void adopt(QWidget* owner, QWidget* widget)
{
    const bool keptHidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (widget->parentWidget() == owner)
        widget->raise(); // The order of the children is the order of the Tab key.
    else
        widget->setParent(owner);
    // Now rather than with the next event, so that what is measured before then is right.
    if (!keptHidden)
        widget->show();
}

QList<QWidget*> widgetsIn(const QLayout* layout)
{
    QList<QWidget*> widgets;
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        widgets += item->widget() ? QList{item->widget()} : widgetsIn(item->layout());
    }
    return widgets;
}

/// Gives the owner a new layout, and discards the widgets that it no longer holds.
void replaceLayout(QWidget* owner, const Stack& content)
{
    const QList<QWidget*> before = widgetsIn(owner->layout());
    delete owner->layout();
    content.attachTo(owner);
    const QList<QWidget*> after = widgetsIn(owner->layout());
    for (QWidget* widget : before) {
        if (widget->parentWidget() == owner && !after.contains(widget))
            Ui::discard(widget);
    }
    // Nothing else asks for it when the same widgets have only changed places.
    QCoreApplication::postEvent(owner, new QEvent(QEvent::LayoutRequest));
    owner->updateGeometry();
}

} // namespace

Item::Item(QWidget* widget)
{
    if (widget)
        m_content = widget;
}

Item::Item(const Stack& stack)
    : m_content(std::make_shared<const Stack>(stack))
{
}

Item::Item(Stretch stretch)
    : m_content(stretch)
{
}

Item::Item(Space space)
    : m_content(space)
{
}

Item::Item(Divider divider)
    : m_content(divider)
{
}

Stack::Stack(Kind kind, std::initializer_list<Item> items)
    : m_options{.kind = kind, .vertical = kind == Kind::row ? Align::centre : Align::start}
{
    for (const Item& item : items)
        add(item);
}

Stack& Stack::add(Item item)
{
    if (!item.isNothing())
        m_items.push_back(std::move(item));
    return *this;
}

Stack& Stack::spacing(int betweenColumns, int betweenLines)
{
    m_options.spacing = betweenColumns;
    m_options.lineSpacing = betweenLines;
    return *this;
}

Stack& Stack::padding(int left, int top, int right, int bottom)
{
    m_options.padding = {left, top, right, bottom};
    return *this;
}

// clang-format off
Stack& Stack::centred() { m_options.horizontal = Align::centre; return *this; }
Stack& Stack::trailing() { m_options.horizontal = Align::end; return *this; }
Stack& Stack::top() { m_options.vertical = Align::start; return *this; }
Stack& Stack::middle() { m_options.vertical = Align::centre; return *this; }
Stack& Stack::bottom() { m_options.vertical = Align::end; return *this; }
Stack& Stack::baseline() { m_options.vertical = Align::baseline; return *this; }
Stack& Stack::equalHeights() { m_options.vertical = Align::fill; return *this; }
Stack& Stack::columns(int count) { m_options.columns = count; return *this; }
Stack& Stack::adaptive(int narrowestColumn) { m_options.narrowestColumn = narrowestColumn; return *this; }
// clang-format on

QLayout* Stack::build(QWidget* owner) const
{
    auto* layout = new StackLayout(m_options);
    const bool across = m_options.kind != Kind::column;
    const auto addWidget = [&](QWidget* widget, bool spans) {
        adopt(owner, widget);
        layout->append(widget, spans);
    };
    for (const Item& item : m_items) {
        if (const auto* widget = std::get_if<QWidget*>(&item.m_content))
            addWidget(*widget, false);
        else if (const auto* stack = std::get_if<std::shared_ptr<const Stack>>(&item.m_content))
            layout->append((*stack)->build(owner));
        else if (const auto* stretch = std::get_if<Stretch>(&item.m_content))
            layout->addItem(spacer(across, stretch->minimum, QSizePolicy::MinimumExpanding));
        else if (const auto* space = std::get_if<Space>(&item.m_content))
            layout->addItem(spacer(across, space->length, QSizePolicy::Fixed));
        else
            addWidget(hairline(across), true);
    }
    return layout;
}

void Stack::attachTo(QWidget* widget) const
{
    widget->setLayout(build(widget));
}

Box* Stack::box() const
{
    return (new Box)->set(*this);
}

Box* Stack::on(const Surface& surface) const
{
    return box()->surface(surface);
}

Box::Box() = default;

Box* Box::surface(const Surface& surface)
{
    m_surface = surface;
    update();
    return this;
}

Box* Box::set(const Item& content)
{
    return set(Layers{content});
}

Box* Box::set(const Stack& content)
{
    m_key.reset();
    replaceLayout(this, content);
    return this;
}

void Box::rebuild(const QString& key, const std::function<Item()>& build)
{
    if (m_key == key)
        return;
    set(build());
    m_key = key;
}

bool Box::isVacant() const
{
    return !m_surface && (!layout() || layout()->count() == 0) && !sizePolicy().expandingDirections()
           && minimumSize().isNull();
}

void Box::paintEvent(QPaintEvent*)
{
    if (m_surface)
        Painter(this, Painter::WhenDisabled::stay).surface(rect(), *m_surface);
}

KeyedRows::KeyedRows(int spacing)
    : m_spacing(spacing)
{
}

void KeyedRows::sync(const QStringList& ids, const std::function<QWidget*(const QString&)>& make)
{
    if (ids == m_ids)
        return;
    QList<QWidget*> rows;
    Column column;
    for (const QString& id : ids) {
        QWidget* kept = row(id);
        rows.append(kept ? kept : make(id));
        column.add(rows.last());
    }
    m_ids = ids;
    m_rows = rows;
    replaceLayout(this, column.spacing(m_spacing));
}

void Ui::putAway(QWidget* widget)
{
    // Left to itself, the focus would jump to whatever comes next, and a scroll view would follow it.
    if (QWidget* focused = widget->window()->focusWidget(); focused == widget || widget->isAncestorOf(focused)) {
        if (QWidget* parent = widget->parentWidget())
            parent->setFocus();
    }
    widget->hide();
}

void Ui::discard(QWidget* widget)
{
    putAway(widget);
    // Deleting a child repaints where it was, even when it is hidden: a turn late, and in a paint of its own.
    widget->move(-widget->width(), -widget->height());
    widget->deleteLater();
}

void Ui::settle()
{
    /// Counts the layouts done, so that settling stops once a turn has none left to do.
    class Counter : public QObject {
    public:
        int done = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            done += event->type() == QEvent::LayoutRequest;
            return false;
        }
    };

    // Deeper than any window nests its layouts, and a bound if a layout should ask to be laid out again forever.
    constexpr int deepest = 64;
    Counter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int level = 0; level < deepest; ++level) {
        const int before = counter.done;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (counter.done == before)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    // A widget that is shown asks for its paint a turn later, by when the window has been painted without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

} // namespace parvalo
