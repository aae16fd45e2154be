/*
 * Shows the picture scaled to fit the widget and turns left-button drags into marks measured in
 * picture pixels. A press starts m_dragged, moves update its end, and the release hands it to the
 * shared AnnotateState, which holds the finished marks. Painting and mouse handling both convert
 * through scale() and frame(), so a mark lands where it was seen.
 */
#include "ui/capture/AnnotateCanvas.h"

#include "ui/kit/Painter.h"

#include <QMouseEvent>

namespace parvalo {
namespace {

/// Around the picture, so that a drag can start beyond its edge and cover all of it.
constexpr int margin = 14;
/// Less than this, on the screen, is a slip of the hand.
constexpr double shortestDrag = 3;

bool isIntended(const Annotation& mark, double scale)
{
    // At a scale of 0.2, a drag of 3 on the screen is 15 picture pixels. A level arrow has no
    // height, so its longer side counts; the other dragged shapes need both sides.
    const QSizeF size = mark.bounds().size() * scale;
    switch (mark.kind) {
    case Annotation::Kind::step: return true;
    case Annotation::Kind::arrow: return std::max(size.width(), size.height()) >= shortestDrag;
    default: return std::min(size.width(), size.height()) >= shortestDrag;
    }
}

} // namespace

AnnotateCanvas::AnnotateCanvas(AnnotateState& state)
    : m_state(state)
{
    named(u"Picture"_s)->wide()->tall()->setCursor(Qt::CrossCursor);
}

double AnnotateCanvas::scale() const
{
    // The limit of 1.0 keeps small pictures at their own size. A 4000 × 3000 picture in an 828 ×
    // 628 widget has 800 × 600 of room and gets 0.2.
    const QSizeF room(std::max(1, width() - 2 * margin), std::max(1, height() - 2 * margin));
    return std::min({1.0, room.width() / m_state.picture.width(), room.height() / m_state.picture.height()});
}

QRectF AnnotateCanvas::frame() const
{
    const QSizeF shown = QSizeF(m_state.picture.size()) * scale();
    return {QPointF(qRound((width() - shown.width()) / 2), qRound((height() - shown.height()) / 2)), shown};
}

QPointF AnnotateCanvas::inPicture(QPointF point) const
{
    const QPointF place = (point - frame().topLeft()) / scale();
    return {std::clamp<double>(place.x(), 0, m_state.picture.width()),
            std::clamp<double>(place.y(), 0, m_state.picture.height())};
}

void AnnotateCanvas::paintEvent(QPaintEvent*)
{
    if (m_state.picture.isNull())
        return;
    const QRectF shown = frame();
    const QSize pixels = (shown.size() * devicePixelRatioF()).toSize().expandedTo({1, 1});
    // Kept between repaints, since every mouse move causes one; scaled again only when the size in
    // device pixels changes.
    if (m_scaled.size() != pixels)
        m_scaled = m_state.picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    Painter painter(this, Painter::WhenDisabled::stay);
    painter.surface(shown.adjusted(-1, -1, 1, 1), Surface{}.outlined(Ink::separator));
    painter.drawImage(shown, m_scaled);
    painter.setClipRect(shown);
    painter.translate(shown.topLeft());
    painter.scale(scale(), scale());
    QList<Annotation> marks = m_state.marks;
    if (m_dragged && isIntended(*m_dragged, scale()))
        marks.append(*m_dragged);
    paintAnnotations(painter, m_state.picture, marks);
}

void AnnotateCanvas::mousePressEvent(QMouseEvent* event)
{
    // inPicture() would pull a click in the margin to the picture's edge, which suits a drag but
    // not a step.
    const bool missesPicture = kind == Annotation::Kind::step && !frame().contains(event->position());
    if (event->button() != Qt::LeftButton || m_state.picture.isNull() || missesPicture)
        return;
    const QPointF start = inPicture(event->position());
    m_dragged = Annotation{kind, start, start, colour};
    update();
}

void AnnotateCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragged)
        return;
    m_dragged->to = inPicture(event->position());
    update();
}

void AnnotateCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mouseMoveEvent(event);
    // m_dragged is emptied before add(), whose callback asks for a repaint; otherwise the mark
    // could be painted twice.
    if (const auto mark = std::exchange(m_dragged, {}); mark && isIntended(*mark, scale()))
        m_state.add(*mark);
}

} // namespace parvalo
