/*
 * Draws and drives switches, check boxes, segmented choices, pickers, sliders and steppers.
 * Setters such as setCurrent() and setValue() show a state without telling the owner. In
 * Segmented, Slider and Stepper, input goes through choose(), moveTo() or moveBy(), which drop a
 * change that changes nothing, call the setter and only then the owner's callback. The control
 * therefore already holds the new value when the callback runs, and an owner that answers by
 * setting the same value again starts no loop.
 */
#include "ui/kit/Controls.h"

#include "ui/kit/Accessible.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Label.h"
#include "ui/kit/Painter.h"
#include "ui/kit/Theme.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QtMath>

namespace parvalo {
namespace {

constexpr QSize switchSize(36, 21);
constexpr int checkBoxSide = 16;
constexpr int titleGap = 8;
constexpr int knobSide = 18;
constexpr int segmentInset = 2;
/// A slider over a range at least this wide moves in whole numbers.
constexpr double narrowestWholeRange = 10;

void paintKnob(Painter& painter, const QRectF& bounds)
{
    painter.surface(bounds.adjusted(-0.5, 0, 0.5, 1.2), {{Ink::black, 0.18}, Surface::capsule});
    painter.surface(bounds, {Ink::white, Surface::capsule});
}

} // namespace

Toggle::Toggle(Shape shape, const QString& title, bool on, std::function<void(bool)> onChange)
    : m_shape(shape)
    , m_title(title)
{
    Ui::setName(this, title);
    setCheckable(true);
    setOnQuietly(on);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The action runs from toggled(), when isChecked() already tells the new state.
    if (onChange)
        m_action = [this, onChange] { onChange(isChecked()); };
}

Toggle* Toggle::setOn(bool on)
{
    setOnQuietly(on);
    return this;
}

Toggle* Toggle::titleHidden()
{
    m_title.clear();
    updateGeometry();
    return this;
}

Toggle* Toggle::styled(Font font)
{
    m_font = font;
    updateGeometry();
    return this;
}

Toggle* Toggle::tinted(Ink tint)
{
    m_tint = tint;
    update();
    return this;
}

QSize Toggle::sizeHint() const
{
    const int title = m_title.isEmpty() ? 0 : titleGap + qCeil(QFontMetricsF(m_font).horizontalAdvance(m_title));
    // Rounded up so that a fraction of a pixel doesn't cut the title: an advance of 50.3 makes a
    // switch 8 + 51 + 36 = 95 wide.
    return {title + (m_shape == Shape::slider ? switchSize.width() : checkBoxSide), switchSize.height() + 1};
}

void Toggle::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    if (m_shape == Shape::checkBox) {
        const QRectF box(0, (height() - checkBoxSide) / 2, checkBoxSide, checkBoxSide);
        Look::paintCheckBox(painter, box, isChecked(), m_tint);
        painter.text(rect().adjusted(checkBoxSide + titleGap, 0, 0, 0), m_title, m_font, Ink::primary, Qt::AlignLeft);
        if (hasFocus())
            painter.surface(box, Surface{Ink::clear, 4.5}.outlined(isChecked() ? Ink::primary : Ink::accent, 2));
        return;
    }
    const QRectF track(QPointF(width() - switchSize.width(), (height() - switchSize.height()) / 2), switchSize);
    const double side = track.height() - 4;
    painter.text(rect(), m_title, m_font, Ink::primary, Qt::AlignLeft);
    painter.surface(track, {isChecked() ? m_tint : Look::switchOff(), Surface::capsule});
    // The track is 36 wide and the knob 17, with 2 of room at either end, so the knob stands at 2
    // when off and at 17 when on.
    paintKnob(painter, {isChecked() ? track.right() - 2 - side : track.left() + 2, track.top() + 2, side, side});
    if (hasFocus())
        painter.surface(track,
                        Surface{Ink::clear, Surface::capsule}.outlined(isChecked() ? Ink::primary : Ink::accent, 1.5));
}

Segmented::Segmented(const QStringList& titles, int current, std::function<void(int)> onChange)
    : m_onChange(std::move(onChange))
    , m_current(current)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    Layers{m_row}.padding(segmentInset).attachTo(this);
    setTitles(titles);
    // The segments' surfaces depend on light or dark, so a change of theme has to set them again.
    // The index stays the same, so nothing is announced to a screen reader.
    Theme::observe(this, [this] { setCurrent(m_current); });
    Accessible::serve(this);
}

Segmented* Segmented::setTitles(const QStringList& titles)
{
    // With the same number of titles the buttons are kept and only renamed, so their symbols and
    // the chosen look survive a refresh.
    if (titles.size() == m_segments.size()) {
        for (qsizetype index = 0; index < titles.size(); ++index)
            m_segments[index]->setTitle(titles[index]);
        return this;
    }
    m_segments.clear();
    Row row;
    // Named only once they are options of this control, since a name makes a button its interface for a screen reader.
    for (int index = 0; index < titles.size(); ++index) {
        Button* segment = Ui::button({}, [this, index] { choose(index); })->styled(Font::callout.medium());
        // The whole control is one stop for Tab; the arrow keys move within it.
        segment->setFocusPolicy(Qt::NoFocus);
        row.add(segment->wide()->fixedHeight(Look::controlHeight - 2 * segmentInset));
        m_segments.append(segment);
    }
    m_row->set(row.spacing(0));
    for (qsizetype index = 0; index < titles.size(); ++index) {
        m_segments[index]->setTitle(titles[index]);
        Accessible::serve(m_segments[index]);
    }
    return setCurrent(m_current);
}

// A shorter list clears the symbols of the remaining segments, because value() gives an empty
// string past its end. Segments that setTitles() builds anew have no symbols, so this has to be
// called again after the number of titles changes.
Segmented* Segmented::setSymbols(const QStringList& names)
{
    for (qsizetype index = 0; index < m_segments.size(); ++index)
        m_segments[index]->symbol(names.value(index));
    return this;
}

Segmented* Segmented::setCurrent(int index)
{
    constexpr double radius = Look::controlRadius - 1.5;
    const Surface chosen =
        Theme::isDark() ? Surface{{Ink::white, 0.2}, radius} : Surface{Ink::white, radius}.outlined({Ink::black, 0.1});
    const int padding = m_segments.size() > 3 ? 8 : 12;
    const int earlier = std::exchange(m_current, index);
    for (qsizetype each = 0; each < m_segments.size(); ++each) {
        m_segments[each]->on(each == index ? chosen : Surface{Ink::clear, radius}, padding);
        m_segments[each]->ink(each == index ? Ink(Ink::primary) : Ink(Ink::primary, 0.75));
    }
    // The option that loses the mark is reported before the one that gains it. value() gives null
    // for an index out of range, so -1 simply leaves no segment chosen.
    if (earlier != index) {
        if (Button* unchosen = m_segments.value(earlier))
            Accessible::checkedChanged(unchosen, false);
        if (Button* chosen = m_segments.value(index))
            Accessible::checkedChanged(chosen, hasFocus());
    }
    return this;
}

void Segmented::choose(int index)
{
    // The range check also stops the arrow keys at the ends: Left on the first segment asks for -1
    // and does nothing, rather than going round to the last.
    if (index == m_current || index < 0 || index >= m_segments.size())
        return;
    setCurrent(index);
    if (m_onChange)
        m_onChange(index);
}

void Segmented::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    painter.surface(rect(), {{Ink::primary, 0.07}, Look::controlRadius});
    if (hasFocus())
        painter.focusRing(rect(), Look::controlRadius);
}

void Segmented::keyPressEvent(QKeyEvent* event)
{
    // As in a group of radio buttons, up and left go back, down and right go on.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: return choose(m_current - 1);
    case Qt::Key_Right:
    case Qt::Key_Down: return choose(m_current + 1);
    default: event->ignore();
    }
}

void Segmented::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the group's own focus reaches a screen reader, so that it goes on to the chosen option.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // By the time this queued call runs, the focus may have moved on or the segments may
            // have been replaced, so both are looked up now rather than captured.
            if (Button* chosen = m_segments.value(m_current); chosen && hasFocus())
                Accessible::focusMoved(chosen);
        },
        Qt::QueuedConnection);
}

Picker::Picker(const QStringList& titles, int current, std::function<void(int)> onChange)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(14);
    setTitles(titles)->setCurrent(current);
    // Qt emits activated() for a choice by the user and not for setCurrentIndex(), so refreshing
    // the titles or the index doesn't reach the owner.
    if (onChange)
        connect(this, &QComboBox::activated, this, std::move(onChange));
    view()->installEventFilter(this); // After the list's own filter, so that this one sees each key first.
    Accessible::serve(this);
}

void Picker::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    // setCurrentIndex() alone would not tell the owner, so the signals of a user's choice are
    // emitted by hand. As with a real choice, they also come when the index was already current.
    setCurrentIndex(index);
    Q_EMIT activated(index);
    Q_EMIT textActivated(itemText(index));
}

bool Picker::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched != view() || !isKey)
        return QComboBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool escape = key->key() == Qt::Key_Escape;
    // The open list chooses on Return and closes, but leaves the key unclaimed, so the window's default button would
    // take it as well. Escape it passes on once it has closed, to the sheet that it lies on, which closes too, as a
    // cancel button would.
    if (event->type() == QEvent::ShortcutOverride && (Keys::isReturn(key) || escape))
        event->accept();
    // Closes the list and ends the key here: true keeps it from the list and from the filters
    // installed earlier.
    if (event->type() == QEvent::KeyPress && escape) {
        hidePopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

Picker* Picker::setTitles(const QStringList& titles)
{
    QStringList shown;
    for (int index = 0; index < count(); ++index)
        shown.append(itemText(index));
    if (shown == titles)
        return this;
    // Taken before clear(), which resets it to -1. The choice is restored by position, not by
    // title, and a position past the new end leaves nothing chosen. An empty picker has -1, so its
    // first titles stay without a choice until setCurrent() is called.
    const int chosen = currentIndex();
    clear();
    addItems(titles);
    return setCurrent(chosen);
}

Picker* Picker::setCurrent(int index)
{
    setCurrentIndex(index);
    return this;
}

QSize Picker::minimumSizeHint() const
{
    constexpr int narrowest = 90;
    return sizeHint().boundedTo({narrowest, Look::controlHeight});
}

Slider::Slider(double lowest, double highest, double value, std::function<void(double)> onChange)
    : m_onChange(std::move(onChange))
    , m_lowest(lowest)
    , m_highest(highest)
    , m_value(value)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Accessible::serve(this);
}

Slider* Slider::setRange(double lowest, double highest)
{
    m_lowest = lowest;
    // std::clamp() in moveTo() needs its bounds in order, so a range of 10 to 5 becomes 10 to 10.
    // The value itself is kept even when it lies outside; paintEvent() then shows the knob at the
    // nearer end.
    m_highest = std::max(lowest, highest);
    return setValue(m_value);
}

Slider* Slider::setValue(double value)
{
    if (std::exchange(m_value, value) != value)
        Accessible::valueChanged(this, value);
    update();
    return this;
}

Slider* Slider::step(double size)
{
    m_step = size;
    return this;
}

Slider* Slider::tinted(Ink tint)
{
    m_tint = tint;
    update();
    return this;
}

QSize Slider::sizeHint() const
{
    return {140, knobSide + 4};
}

QSize Slider::minimumSizeHint() const
{
    return {2 * knobSide, knobSide + 4};
}

void Slider::moveTo(double value)
{
    if (m_step > 0)
        value = m_lowest + std::round((value - m_lowest) / m_step) * m_step;
    // Clamped after the rounding, which can overshoot: from 0 to 10 in steps of 4, a value of 10
    // rounds to 12 and comes back to 10, while 9 becomes 8.
    value = std::clamp(value, m_lowest, m_highest);
    if (value == m_value)
        return;
    setValue(value);
    if (m_onChange)
        m_onChange(value);
}

void Slider::paintEvent(QPaintEvent*)
{
    const double fraction =
        m_highest > m_lowest ? std::clamp((m_value - m_lowest) / (m_highest - m_lowest), 0.0, 1.0) : 0;
    // The knob's left edge travels the width less the knob and a margin of 1 on either side: at
    // 140 wide that is 120, so half way puts it at 61 and its centre at 70.
    const QRectF knob(1 + fraction * (width() - knobSide - 2), (height() - knobSide) / 2, knobSide, knobSide);
    const QRectF track(1, knob.center().y() - 2, width() - 2, 4);
    Painter painter(this);
    painter.surface(track, {{Ink::primary, 0.14}, 2});
    painter.surface({track.topLeft(), QPointF(knob.center().x(), track.bottom())}, {m_tint, 2});
    paintKnob(painter, knob);
    if (hasFocus())
        painter.focusRing(knob.adjusted(-1, -1, 1, 1), Surface::capsule);
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    // The reverse of paintEvent(), bringing the knob's centre under the pointer: at 140 wide, x =
    // 70 gives (70 - 1 - 9) / 120 = 0.5. Beyond the ends the fraction leaves 0 to 1, and moveTo()
    // clamps the value.
    const double fraction = (event->position().x() - 1 - knobSide / 2.0) / std::max(width() - knobSide - 2, 1);
    if (event->buttons() & Qt::LeftButton)
        moveTo(m_lowest + fraction * (m_highest - m_lowest));
}

double Slider::stride() const
{
    // Whole numbers wherever the range is one of whole numbers, so that an owner who rounds sees every press.
    const double range = m_highest - m_lowest;
    // A hundredth of the range, in whole numbers of at least 1 where the range is wide: 0 to 250
    // moves by 3, 0 to 50 by 1, and 0 to 1 by 0.01.
    const double fine = range >= narrowestWholeRange ? std::max(1.0, std::round(range / 100)) : range / 100;
    return m_step > 0 ? m_step : fine;
}

double Slider::onGrain(double value) const
{
    const double grain = m_step > 0 ? m_step : m_highest - m_lowest >= narrowestWholeRange ? 1 : 0;
    return grain > 0 ? m_lowest + std::round((value - m_lowest) / grain) * grain : value;
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    // A tenth of the range, on the steps of the arrow keys.
    const double page = stride() > 0 ? stride() * std::max(1.0, std::round((m_highest - m_lowest) / 10 / stride())) : 0;
    switch (event->key()) {
    // From 0 to 250 the stride is 3, a tenth of the range is 8.33 strides, and a page is therefore
    // 8 of them, 24.
    case Qt::Key_PageDown: return moveTo(m_value - page);
    case Qt::Key_PageUp: return moveTo(m_value + page);
    case Qt::Key_Left:
    case Qt::Key_Down: return moveTo(m_value - stride());
    case Qt::Key_Right:
    case Qt::Key_Up: return moveTo(m_value + stride());
    case Qt::Key_Home: return moveTo(m_lowest);
    case Qt::Key_End: return moveTo(m_highest);
    default: event->ignore();
    }
}

Stepper::Stepper(qint64 lowest, qint64 highest, qint64 value, std::function<void(qint64)> onChange)
    : m_onChange(std::move(onChange))
    , m_lowest(lowest)
    , m_highest(highest)
    , m_value(value)
    , m_title(Ui::label()->lines(1)->hiddenWhenEmpty())
    , m_decrease(Ui::iconButton(u"minus"_s, u"Decrease"_s, [this] { moveBy(-m_step); }))
    , m_increase(Ui::iconButton(u"plus"_s, u"Increase"_s, [this] { moveBy(m_step); }))
{
    for (Button* button : {m_decrease, m_increase})
        button->bordered()->styled(Font(10).semibold())->fixedSize(26, 22)->setAutoRepeat(true);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    Row{m_title, Row{m_decrease, m_increase}.spacing(2)}.attachTo(this);
    // m_value already holds this value, so no change is announced; the call is there to enable or
    // disable the two buttons at the ends of the range.
    setValue(value);
    Accessible::serve(this);
}

Stepper* Stepper::setTitle(const QString& title)
{
    m_title->setText(title);
    // So that each button says what it changes: the stepper's name, where it has one, and the value its title tells.
    const QString described = accessibleName().isEmpty() ? title : accessibleName() + u", "_s + title;
    Ui::setDescription(m_decrease, described);
    Ui::setDescription(m_increase, described);
    return this;
}

Stepper* Stepper::named(const QString& name)
{
    Ui::setName(this, name);
    // The buttons' descriptions contain the name, so they are built again: the name Copies and the
    // title 3 give "Copies, 3".
    return setTitle(m_title->text());
}

void Stepper::keyPressEvent(QKeyEvent* event)
{
    // Its buttons hold the keyboard and pass these on: the arrow keys change the value wherever they are.
    switch (event->key()) {
    case Qt::Key_Up: return moveBy(m_step);
    case Qt::Key_Down: return moveBy(-m_step);
    default: event->ignore();
    }
}

Stepper* Stepper::setValue(qint64 value)
{
    if (std::exchange(m_value, value) != value)
        Accessible::valueChanged(this, value);
    // The keyboard stays with the stepper at the end of its range, rather than going on to the next control.
    Focus::allow(m_decrease, value > m_lowest, m_increase);
    Focus::allow(m_increase, value < m_highest, m_decrease);
    return this;
}

Stepper* Stepper::setRange(qint64 lowest, qint64 highest)
{
    m_lowest = lowest;
    m_highest = std::max(lowest, highest);
    // The value is not brought into the new range. Setting it again updates the buttons, since
    // either end may have moved.
    return setValue(m_value);
}

Stepper* Stepper::step(qint64 size)
{
    m_step = size;
    return this;
}

void Stepper::moveBy(qint64 distance)
{
    // The last step may be a short one, and steps count from the present value rather than from
    // the lowest: from 0 to 10 by 4, 8 goes up to 10 and then down to 6.
    const qint64 value = std::clamp(m_value + distance, m_lowest, m_highest);
    if (value == m_value)
        return;
    setValue(value);
    if (m_onChange)
        m_onChange(value);
}

// Neither this nor the functions below pass a parent, so the widget is the caller's to place in a
// layout or under a parent, which then owns it.
Toggle* Ui::toggle(const QString& title, bool on, std::function<void(bool)> onChange)
{
    return new Toggle(Toggle::Shape::slider, title, on, std::move(onChange));
}

Toggle* Ui::checkBox(const QString& title, bool on, std::function<void(bool)> onChange)
{
    return new Toggle(Toggle::Shape::checkBox, title, on, std::move(onChange));
}

Segmented* Ui::segmented(const QStringList& titles, int current, std::function<void(int)> onChange)
{
    return new Segmented(titles, current, std::move(onChange));
}

Picker* Ui::picker(const QStringList& titles, int current, std::function<void(int)> onChange)
{
    return new Picker(titles, current, std::move(onChange));
}

Slider* Ui::slider(double lowest, double highest, double value, std::function<void(double)> onChange)
{
    return new Slider(lowest, highest, value, std::move(onChange));
}

Stepper* Ui::stepper(qint64 lowest, qint64 highest, qint64 value, std::function<void(qint64)> onChange)
{
    return new Stepper(lowest, highest, value, std::move(onChange));
}

} // namespace parvalo
