/*
 * Paints one page with a signature box on it, and turns mouse and key input into a new place for
 * that box. The place is kept in the state's options as fractions of the page, and its frame in
 * the widget is worked out afresh for each use, so it follows a resize. Dragging and the arrow
 * keys both end in centreOn(), which changes the options and nothing else. A change of state and a
 * resize both lead to refresh(), which picks the page and its size before it lays out the caption.
 */
#include "ui/tools/SignArea.h"

#include "ui/kit/Label.h"
#include "ui/kit/Painter.h"
#include "ui/tools/Areas.h"
#include "ui/tools/SignaturePad.h"
#include "ui/tools/SignPlace.h"
#include "ui/tools/Thumbnails.h"
#include "ui/tools/ToolState.h"

#include <QFontMetricsF>
#include <QMouseEvent>

namespace parvalo {
namespace {

constexpr QSizeF letterPage{612, 792};
// Taken off the widget's size before the page is fitted, which leaves room for the shadow and the
// caption.
constexpr QSize roomAroundPage{2 * Areas::inset + 28, 2 * Areas::inset + 40};
constexpr int captionGap = 6;
constexpr int captionHeight = 14;
constexpr double keyStep = 4;
constexpr int placeholderPoints = 18;
constexpr int smallestPlaceholderPoints = 5;
constexpr double placeholderMargin = 2;
const QString placeholder = u"Your signature"_s;

/// The script is wide for its size: rather than run out of a small box, the placeholder shrinks to fit it.
QFont placeholderFont(QSizeF box)
{
    const QSizeF room = box - QSizeF(2 * placeholderMargin, 2 * placeholderMargin);
    int points = placeholderPoints;
    QFont font = SignaturePad::script(points);
    // Goes down from 18 one size at a time until the ink fits. Size 5 is taken without measuring,
    // so in a tiny box the text can still stick out.
    while (points > smallestPlaceholderPoints) {
        const QSizeF ink = QFontMetricsF(font).tightBoundingRect(placeholder).size();
        if (ink.width() <= room.width() && ink.height() <= room.height())
            break;
        font = SignaturePad::script(--points);
    }
    return font;
}

void paintShadow(Painter& painter, const QRectF& page)
{
    // Five faint layers, each reaching one unit further, lie thickest next to the page, so the
    // shadow fades outwards.
    for (int reach = 1; reach <= 5; ++reach)
        painter.surface(page.adjusted(-reach, -reach, reach, reach), {{Ink::black, 0.04}, double(reach)});
}

void paintDate(Painter& painter, const QRectF& box, const QString& date)
{
    constexpr double smallestType = 7;
    constexpr double drop = 0.3;
    constexpr Font font(20); // Scaled, since a font has only whole sizes.
    // A box 100 high asks for type of 22, a scale of 1.1. One 20 high would get 4.4, so the
    // minimum of 7 applies and the scale is 0.35.
    const double scale = SignPlace::dateSize(box, smallestType) / font.size;
    painter.save();
    painter.translate(box.bottomLeft() + QPointF(0, drop * box.height()));
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Raised by the descent, so the lowest letters end at the origin, which is 0.3 of the box's
    // height below the box.
    painter.drawText(QPointF(0, -painter.fontMetrics().descent()), date);
    painter.restore();
}

} // namespace

SignArea::SignArea(ToolState& state, Thumbnails& thumbnails)
    : m_state(state)
    , m_thumbnails(thumbnails)
    , m_date(SignPlace::today())
    , m_caption(Ui::note({}, Font::caption)->lines(1)->centred())
{
    named(u"Signature on the page"_s)->wide()->tall();
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and the open hand wouldn't show
    // on hovering.
    setMouseTracking(true);
    m_caption->setParent(this);
    state.observe(this, [this] { refresh(); });
}

void SignArea::refresh()
{
    const FileFacts facts = m_state.firstFacts();
    // Taken as one page until the count is known, so the index below is never negative.
    const int count = std::max(facts.pageCount.value_or(1), 1);
    m_index = SignPlace::pageIndex(m_state.options.signPage, count);
    // value() gives an empty size for an index beyond the list, as it is before the sizes are
    // read. Letter paper then stands in.
    m_pageSize = facts.pageSizes.value(m_index).isEmpty() ? letterPage : facts.pageSizes[m_index];
    m_caption->setText(u"Page %1 of %2 · drag the signature into place"_s.arg(m_index + 1).arg(count));
    // Comes after the page size is set, since pageFrame() depends on it. QRect::bottom() is the
    // last row inside the page, hence the 1.
    m_caption->shown(facts.isRead)->setGeometry(0, pageFrame().bottom() + 1 + captionGap, width(), captionHeight);
    update();
}

QRect SignArea::pageFrame() const
{
    // At least one pixel each way, however small the widget, because centreOn() divides by both.
    const QSize page = m_pageSize.scaled(size() - roomAroundPage, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    // The page and the caption under it are centred as one block.
    return {QPoint(width() - page.width(), height() - page.height() - captionGap - captionHeight) / 2, page};
}

QRectF SignArea::signatureFrame() const
{
    const QRect page = pageFrame();
    return SignPlace::box(m_state.options.signPlace, page.size()).translated(page.topLeft());
}

void SignArea::resizeEvent(QResizeEvent*)
{
    refresh();
}

void SignArea::paintEvent(QPaintEvent*)
{
    if (!m_state.firstFacts().isRead)
        return;
    const QRect page = pageFrame();
    Painter painter(this, Painter::WhenDisabled::stay);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintShadow(painter, page);
    painter.fillRect(page, Qt::white);
    painter.drawImage(page, m_thumbnails.picture({m_state.files.first(), m_index, page.size() * 2}, this, m_page));
    // The shadow lies outside the page and so is painted before this. From here on, a date that
    // hangs below the page is cut off.
    painter.setClipRect(page);
    paintSignature(painter);
}

void SignArea::paintSignature(Painter& painter) const
{
    const QRectF box = signatureFrame();
    const QImage& signature = m_state.signature;
    if (signature.isNull()) {
        painter.setFont(placeholderFont(box.size()));
        painter.setPen(Ink(Tint::blue, 0.7).color());
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, placeholder);
    } else {
        QRectF fitted({}, QSizeF(signature.size()).scaled(box.size(), Qt::KeepAspectRatio));
        fitted.moveCenter(box.center());
        // Reduced to the pixels of the screen first, but never enlarged: a signature 900 pixels
        // wide, shown 150 wide at a ratio of 2, is scaled to 300.
        const QSize pixels = (fitted.size() * devicePixelRatioF()).toSize().boundedTo(signature.size());
        painter.drawImage(fitted, signature.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.surface(box, Surface{{Tint::blue, hasFocus() ? 0.06 : 0}, 3}.outlined(Tint::blue).dashed(4, 3));
    if (m_state.options.signDate)
        paintDate(painter, box, m_date);
}

void SignArea::centreOn(QPointF position)
{
    const QRect page = pageFrame();
    const QPointF onPage = position - page.topLeft();
    m_state.adjust([&](ToolOptions& options) {
        // Moving the centre keeps the size, and can push the box over an edge. With a width of
        // 0.3, a centre at 0.95 puts the left side at 0.8, which is then clamped to 0.7.
        options.signPlace.moveCenter({onPage.x() / page.width(), onPage.y() / page.height()});
        options.signPlace = SignPlace::clamped(options.signPlace);
    });
}

void SignArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && signatureFrame().contains(event->position()))
        m_pressed = event->position();
}

void SignArea::mouseMoveEvent(QMouseEvent* event)
{
    // A press becomes a drag only at this distance, so a plain click moves nothing. It then stays
    // a drag until the release, even if the pointer comes back.
    if (m_pressed && QLineF(*m_pressed, event->position()).length() >= Areas::dragDistance)
        m_dragging = true;
    if (m_dragging) {
        setCursor(Qt::ClosedHandCursor);
        // The centre goes to the pointer, wherever in the box the press was.
        centreOn(event->position());
    } else {
        setCursor(signatureFrame().contains(event->position()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
}

void SignArea::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed.reset();
    m_dragging = false;
    unsetCursor();
}

void SignArea::keyPressEvent(QKeyEvent* event)
{
    // Steps are in the widget's units, not the page's: on a page shown 400 wide, 4 is a hundredth
    // of its width.
    const QPointF centre = signatureFrame().center();
    switch (event->key()) {
    case Qt::Key_Left: return centreOn(centre - QPointF(keyStep, 0));
    case Qt::Key_Right: return centreOn(centre + QPointF(keyStep, 0));
    case Qt::Key_Up: return centreOn(centre - QPointF(0, keyStep));
    case Qt::Key_Down: return centreOn(centre + QPointF(0, keyStep));
    // Other keys are left for the parent widget.
    default: event->ignore();
    }
}

} // namespace parvalo
