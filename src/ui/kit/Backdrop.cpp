/*
 * Lays a sheet over its window in a scrolling frame, and takes it away again. Without an anchor
 * the rest of the window is disabled; with one, the sheet goes when the anchor hides or is
 * destroyed. place() works out the geometry, again when the window or the sheet's wanted size
 * changes, and paintEvent() draws shadow, surface and arrow around the frame set there. withdraw()
 * enables what was disabled, hands the focus on and has the object deleted later.
 */
#include "ui/kit/Backdrop.h"

#include "ui/kit/Painter.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Theme.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>

namespace parvalo {
namespace {

constexpr int margin = 10;
constexpr int arrowHeight = 8;
constexpr double sheetRadius = 18;
constexpr double popoverRadius = 13;

void paintShadow(Painter& painter, const QRectF& frame, double radius, int spread)
{
    // Rings rather than fills, which would paint the whole sheet many times over.
    constexpr int ring = 2;
    // With a spread of 36 the first ring lies 7 pixels inside the frame at a strength of 0.16, and
    // the last 27 outside, almost clear; all sit 9 lower than the frame. The radius grows with the
    // reach, so the corners stay concentric.
    for (int distance = 0; distance < spread; distance += ring) {
        const double strength = 0.16 * std::pow(1 - double(distance) / spread, 2.4);
        const int reach = distance + ring - spread / 4;
        const QRectF bounds = frame.adjusted(-reach, -reach, reach, reach).translated(0, spread / 4);
        painter.surface(bounds, Surface{Ink::clear, radius + reach}.outlined({Ink::black, strength}, ring));
    }
}

} // namespace

Backdrop::Backdrop(QWidget* window, Sheet* sheet, QWidget* anchor)
    : QWidget(window)
    , m_sheet(sheet)
    , m_anchor(anchor)
    , m_modal(!anchor)
    , m_formerFocus(window->focusWidget())
{
    const QPointer<QWidget> firstFocus = sheet->focusWidget();
    m_frame = new QScrollArea(this);
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFocusPolicy(Qt::NoFocus);
    m_frame->setWidget(sheet);
    m_frame->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which turns this on: a filled sheet would hide the rounded surface
    // painted beneath it.
    sheet->setAutoFillBackground(false);
    setAcceptDrops(true);
    setAttribute(Qt::WA_NoMousePropagation);
    if (m_modal) {
        disableWindow();
        growWindow();
    } else {
        anchor->installEventFilter(this);
        connect(anchor, &QObject::destroyed, sheet, &Sheet::dismiss, Qt::QueuedConnection);
    }
    window->installEventFilter(this);
    m_frame->viewport()->installEventFilter(this);
    place();
    show();
    (firstFocus ? firstFocus.data() : sheet)->setFocus();
}

QList<Backdrop*> Backdrop::over(const QWidget* window)
{
    QList<Backdrop*> backdrops;
    for (QObject* child : window->children()) {
        if (auto* backdrop = dynamic_cast<Backdrop*>(child); backdrop && !backdrop->m_withdrawn)
            backdrops.append(backdrop);
    }
    return backdrops;
}

void Backdrop::disableWindow()
{
    // The focus leaves first, or Qt could pass it from sibling to sibling as each is disabled.
    parentWidget()->setFocus();
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Notes only those that were enabled, so that withdraw() doesn't enable what had been
        // disabled before the sheet came.
        if (sibling != this && !sibling->isWindow() && sibling->isEnabled()) {
            sibling->setEnabled(false);
            m_disabled.append(sibling);
        }
    }
}

void Backdrop::growWindow()
{
    QWidget* window = parentWidget();
    const QSize decoration = window->frameSize() - window->size();
    // A sheet of 500 by 400 wants 520 by 420, so a window of 480 by 600 becomes 520 by 600: it
    // grows, but never shrinks.
    const QSize wanted =
        (m_sheet->sizeHint() + 2 * QSize(margin, margin)).boundedTo(screen()->availableSize() - decoration);
    if (!window->isMaximized() && !window->isFullScreen())
        window->resize(window->size().expandedTo(wanted));
}

void Backdrop::withdraw()
{
    // Set first: over() then leaves this one out below, and eventFilter() ignores what the hiding
    // sets off.
    m_withdrawn = true;
    for (const QPointer<QWidget>& sibling : std::as_const(m_disabled)) {
        if (sibling)
            sibling->setEnabled(true);
    }
    // Asked after the siblings are enabled again, or a former focus among them would be refused.
    // Failing that, the topmost sheet still up gets the focus, or else the window.
    const bool canReturn = m_formerFocus && m_formerFocus->isVisible() && m_formerFocus->isEnabled();
    const QList<Backdrop*> below = over(parentWidget());
    (canReturn ? m_formerFocus.data() : below.isEmpty() ? parentWidget() : below.last()->sheet())->setFocus();
    hide();
    deleteLater();
}

QRect Backdrop::frameByAnchor(QSize size) const
{
    const QRect anchor(m_anchor->mapTo(parentWidget(), QPoint(0, 0)), m_anchor->size());
    const int gap = arrowHeight + 3;
    const int below = height() - margin - anchor.bottom() - gap;
    const int above = anchor.top() - gap - margin;
    // Centred on the anchor but kept within the margins: in a window 800 wide, a sheet of 300
    // whose anchor is centred at 760 starts at 490, not 610. place() bounds the size, or the
    // clamp's limits could cross.
    const int left = std::clamp(anchor.center().x() - size.width() / 2, margin, width() - margin - size.width());
    if (size.height() <= below)
        return {QPoint(left, anchor.bottom() + gap), size};
    if (size.height() <= above)
        return {QPoint(left, anchor.top() - gap - size.height()), size};
    return {QPoint(left, height() - margin - size.height()), size};
}

void Backdrop::place()
{
    setGeometry(parentWidget()->rect());
    const QSize room = (size() - 2 * QSize(margin, margin)).expandedTo({0, 0});
    QRect frame(QPoint(0, 0), m_sheet->sizeHint().boundedTo(room));
    frame.moveCenter(rect().center());
    m_frame->setGeometry(m_anchor && !room.isEmpty() ? frameByAnchor(frame.size()) : frame);
    // What can shrink does so first. Only then does the sheet scroll as a whole.
    const bool canShrink = m_sheet->layout() && (m_sheet->layout()->expandingDirections() & Qt::Vertical);
    // Given 500 pixels for a sheet that would like 700 and needs 400, one that can shrink is made
    // 500 high and doesn't scroll; one that can't keeps its 700 and does.
    const QSize least(m_sheet->minimumSizeHint().width(),
                      (canShrink ? m_sheet->minimumSizeHint() : m_sheet->sizeHint()).height());
    m_sheet->resize(frame.size().expandedTo(least.boundedTo(m_sheet->sizeHint())));
    update();
}

bool Backdrop::eventFilter(QObject* watched, QEvent* event)
{
    if (m_withdrawn)
        return false;
    if (watched == m_anchor && event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(m_sheet, &Sheet::dismiss, Qt::QueuedConnection);
    const bool resized = watched == parent() && event->type() == QEvent::Resize;
    const bool contentChanged = watched == m_frame->viewport() && event->type() == QEvent::LayoutRequest;
    if (resized || (contentChanged && m_sheet->sizeHint() != m_frame->size()))
        place();
    return false;
}

bool Backdrop::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only an anchored sheet goes at a press outside it. Any other press that gets here brings
        // the focus back to the sheet, if it had left.
        if (!m_modal && !m_frame->geometry().contains(static_cast<QMouseEvent*>(event)->pos()))
            m_sheet->dismiss();
        else if (!isAncestorOf(window()->focusWidget()))
            m_sheet->setFocus();
        return true;
    case QEvent::DragEnter: event->accept(); return true; // Or the window underneath would be offered it.
    case QEvent::DragMove:
    case QEvent::Drop: event->ignore(); return true;
    default: return QWidget::event(event);
    }
}

void Backdrop::paintEvent(QPaintEvent* event)
{
    const QRect frame = m_frame->geometry();
    const double radius = m_modal ? sheetRadius : popoverRadius;
    const Surface surface =
        m_modal ? Surface{Ink::canvas, radius}.outlined({Ink::primary, 0.14}) : Look::floating(radius);
    Painter painter(this, Painter::WhenDisabled::stay);
    // A repaint wholly between the corners and inside the outline needs the fill alone. The sheet
    // is see-through, so a control that repaints itself comes by here, and would otherwise redraw
    // the whole shadow.
    if (const int corner = int(radius); frame.adjusted(corner, 1, -corner, -1).contains(event->rect()))
        return painter.fillRect(event->rect(), surface.fill.color());

    if (m_modal)
        painter.fillRect(rect(), Ink(Ink::black, Theme::isDark() ? 0.45 : 0.22).color());
    paintShadow(painter, frame, radius, m_modal ? 36 : 20);
    painter.surface(frame.adjusted(-1, -1, 1, 1), surface);
    if (!m_anchor)
        return;

    const QPoint anchor = m_anchor->mapTo(parentWidget(), m_anchor->rect().center());
    const bool pointsUp = anchor.y() < frame.top();
    // An anchor level with the sheet, as when neither side had room, gets no arrow.
    if (!pointsUp && anchor.y() <= frame.bottom())
        return;
    const double base = pointsUp ? frame.top() : frame.bottom() + 1;
    // Keeps the tip two radii from either side; std::max keeps the limits in order when the frame
    // is too narrow for that.
    const double tip = std::clamp<double>(anchor.x(), frame.left() + 2 * radius,
                                          std::max(frame.left() + 2 * radius, frame.right() - 2 * radius));
    QPainterPath arrow(QPointF(tip - arrowHeight - 1, base));
    arrow.lineTo(tip, base + (pointsUp ? -arrowHeight : arrowHeight));
    arrow.lineTo(tip + arrowHeight + 1, base);
    painter.fillPath(arrow, surface.fill.color());
    painter.strokePath(arrow, surface.stroke.color());
}

} // namespace parvalo
