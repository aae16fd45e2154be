/*
 * Paints one page with its outline, badge and caption. The picture is asked for from within
 * painting, so a cell that is never painted never asks, and setPicture answers with a repaint.
 * setOrder decides the badge, the fading and the accessible description.
 */
#include "ui/steps/PageCell.h"

#include "ui/kit/Labels.h"
#include "ui/kit/Painter.h"

namespace parvalo {
namespace {

constexpr int pictureHeight = 140;
constexpr double radius = 6;
constexpr int badgeSide = 22;
constexpr int gap = 5;

} // namespace

PageCell::PageCell(int page, bool many, Action toggle, Action wantsPicture)
    : m_page(page)
    , m_many(many)
    , m_wantsPicture(std::move(wantsPicture))
{
    m_action = std::move(toggle);
    named(Labels::pageNumbered.arg(page));
}

void PageCell::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void PageCell::setOrder(qsizetype order)
{
    m_order = order;
    setAccessibleDescription(badge());
    // Fading marks the pages left out only where several can be chosen.
    faded(m_many && order < 0 ? 0.75 : 1);
}

QString PageCell::badge() const
{
    if (m_order < 0)
        return {};
    return m_many ? QString::number(m_order + 1) : u"✓"_s;
}

void PageCell::paintEvent(QPaintEvent*)
{
    // This repeats at each paint until setPicture is called. A null picture counts as an answer
    // too, so a page that can't be drawn isn't asked for again.
    if (awaitsPicture())
        m_wantsPicture();
    Painter painter(this);
    const QRectF area(0, 0, width(), pictureHeight);
    painter.surface(area, {{Ink::primary, 0.06}, radius});
    if (m_picture && !m_picture->isNull()) {
        const double pixelRatio = devicePixelRatioF();
        const QSizeF room = area.size() - QSizeF(2 * gap, 2 * gap);
        // Scaled in device pixels but drawn at logical size, to stay sharp: at a ratio of 2, a
        // room of 100 by 130 allows an image of 200 by 260.
        const QImage fitted =
            m_picture->scaled((room * pixelRatio).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QRect frame({}, fitted.size() / pixelRatio);
        frame.moveCenter(area.toRect().center());
        painter.drawImage(frame, fitted);
    }

    const Surface outline{Ink::clear, radius};
    painter.surface(area, m_order < 0 ? outline.outlined({Ink::primary, isHovered() ? 0.3 : 0.1})
                                      : outline.outlined(Ink::accent, 3));
    if (m_order >= 0) {
        constexpr Font font = Font::caption.bold();
        // The badge widens for long numbers: a text 20 wide gives 28, while one of 14 keeps the
        // least width of 22.
        const double badgeWidth = std::max(badgeSide, QFontMetrics(font).horizontalAdvance(badge()) + 8);
        const QRectF bounds(area.right() - gap - badgeWidth, gap, badgeWidth, badgeSide);
        painter.surface(bounds, {Ink::accent, Surface::capsule});
        painter.text(bounds, badge(), font, Ink::white);
    }
    painter.text(QRectF(rect()).adjusted(0, pictureHeight + gap, 0, 0), accessibleName(), Font::caption,
                 Ink::secondary);
    if (hasFocus())
        painter.focusRing(rect(), radius);
}

} // namespace parvalo
