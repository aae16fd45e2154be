/*
 * Sizes a frameless window to its content, places it on a screen and watches whether the person is
 * still busy with it. present() stores the screen and the placement, and fit() uses both again
 * whenever the content or its layout changes while the panel is visible. It must therefore be
 * shown through present(), as fit() calls the placement. Losing activation starts a timer, and
 * checkAttention() then decides at each tick whether to wait, take the keyboard back or close.
 */
#include "ui/menubar/FloatingPanel.h"

#include "platform/desktop/Input.h"
#include "platform/desktop/ScreenColour.h"
#include "ui/kit/Painter.h"

#include <QApplication>
#include <QBitmap>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace parvalo {
namespace {

constexpr int cornerRadius = 12;
constexpr int screenMargin = 6;
constexpr std::chrono::milliseconds attentionInterval{120};

/// A shape rather than transparency, which would need a compositor.
QBitmap roundedShape(QSize size)
{
    QBitmap shape(size);
    // Bits left at color0 are cut out of the window, and those painted with color1 stay.
    shape.clear();
    QPainter painter(&shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(shape.rect(), cornerRadius, cornerRadius);
    return shape;
}

QPoint keptInside(const QRect& room, const QRect& frame)
{
    // QRect::right() is the last column inside, hence the + 1. With a right edge of 1913 and a
    // width of 400, the left edge may be at most 1514. A frame larger than the room lines up with
    // its left or top edge, since the outer max wins.
    return {std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
            std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()))};
}

} // namespace

FloatingPanel::FloatingPanel(const QString& title)
    // Not a Qt::Popup, which would take the mouse from a drag.
    : Themed(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(title);
    Layers{m_frame}.attachTo(this);
    // Otherwise the layout would set the window's minimum size itself, and fit() relies on that
    // being the size it set last.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    m_attention.setInterval(attentionInterval);
    connect(&m_attention, &QTimer::timeout, this, &FloatingPanel::checkAttention);
}

void FloatingPanel::setContent(QWidget* content)
{
    // The content has to carry its width as a maximum, for the panel takes it over unchanged.
    m_width = content->maximumWidth();
    m_frame->set(content);
    if (isVisible())
        fit();
}

void FloatingPanel::clearContent()
{
    m_frame->clear();
}

void FloatingPanel::present(QPoint near, Placement placement)
{
    m_screen = QGuiApplication::screenAt(near);
    m_placement = std::move(placement);
    fit();
    show();
    takeKeyboard();
}

void FloatingPanel::fit()
{
    // The stored screen is null if the point lay on none or the screen has since been unplugged,
    // and the window's own screen then stands in.
    const QRect room = (m_screen ? m_screen.data() : screen())->availableGeometry() - (QMargins() + screenMargin);
    const int natural = m_frame->hasHeightForWidth() ? m_frame->heightForWidth(m_width) : m_frame->sizeHint().height();
    // Content taller than the screen is held to the room that is left there.
    const QSize fitted(m_width, std::min(natural, room.height()));
    const QPoint corner = keptInside(room, {m_placement(fitted), fitted});
    // setFixedSize() also sets the minimum, so this compares with the previous fit and spares a
    // new mask when only the position changes.
    if (fitted != minimumSize()) {
        setFixedSize(fitted);
        setMask(roundedShape(fitted));
    }
    setGeometry({corner, fitted});
}

void FloatingPanel::takeKeyboard()
{
    m_attention.stop();
    raise();
    activateWindow();
    Input::claimKeyboard(windowHandle());
}

bool FloatingPanel::hasOwnWindowUp() const
{
    // Climbs the chain of parents, so a pop-up opened by another pop-up counts too. The search
    // starts at the parent, which keeps the panel from counting itself, and tooltips are no reason
    // to stay.
    const auto isOurs = [this](const QWidget* window) {
        const QObject* owner = window->parent();
        while (owner && owner != this)
            owner = owner->parent();
        return owner && window->isVisible() && window->windowType() != Qt::ToolTip;
    };
    return ScreenColour::isPicking() || std::ranges::any_of(QApplication::topLevelWidgets(), isOurs);
}

void FloatingPanel::checkAttention()
{
    if (!isVisible() || QGuiApplication::focusWindow() == windowHandle())
        return m_attention.stop();

    // A press in another window may be the start of a drag, so its release decides.
    const Excuse excuse = hasOwnWindowUp()       ? Excuse::ownWindow
                          : Input::isMouseDown() ? Excuse::mouseDown
                                                 : Excuse::none;
    // The excuse of the previous tick tells what has just ended. After a press elsewhere, the
    // first tick that sees the button up finds mouseDown here: over the panel it takes the
    // keyboard, anywhere else it waits. The next tick finds none and closes.
    const Excuse before = std::exchange(m_excuse, excuse);
    if (excuse != Excuse::none)
        return;
    if (before == Excuse::ownWindow || (before == Excuse::mouseDown && geometry().contains(QCursor::pos())))
        takeKeyboard();
    else if (before == Excuse::none) // One turn after a release, so that a click on the tray item finds it open.
        close();
}

bool FloatingPanel::event(QEvent* event)
{
    const bool handled = Themed::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fit();
    if (event->type() == QEvent::Close)
        Q_EMIT closed();
    // Hiding the panel deactivates it as well, and needs no watching.
    if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        // A button that is already down is noted at once, as it may be released before the first
        // tick.
        m_excuse = Input::isMouseDown() ? Excuse::mouseDown : Excuse::none;
        m_attention.start();
    }
    return handled;
}

void FloatingPanel::paintEvent(QPaintEvent* event)
{
    Themed::paintEvent(event);
    // The clear fill leaves the canvas as it is, so only the outline is added along the rounded
    // mask.
    Painter(this).surface(rect(), Surface{Ink::clear, cornerRadius}.outlined({Ink::primary, 0.22}));
}

void FloatingPanel::mousePressEvent(QMouseEvent* event)
{
    // The window system carries out the move from here on.
    if (m_movable && event->button() == Qt::LeftButton)
        windowHandle()->startSystemMove();
}

} // namespace parvalo
