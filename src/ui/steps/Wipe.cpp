/*
 * Shows two pictures split at a divider and turns mouse drags into a fraction of the width. A drag
 * only reports through the callback; the divider moves when the owner answers with setFraction.
 * Each layer scales its picture once per size, and painting then clips the two cached images to
 * their sides.
 */
#include "ui/steps/Wipe.h"

#include "ui/kit/Painter.h"

#include <QMouseEvent>

namespace parvalo {
namespace {

constexpr double radius = 12;
constexpr int barHeight = 28;
constexpr int barPadding = 8;
constexpr double handleSide = 28;
constexpr double lineWidth = 1.5;
constexpr QColor ground(59, 59, 59);

} // namespace

const QImage& Wipe::Layer::framed(QSize size, double pixelRatio)
{
    const QSize pixels = size * pixelRatio;
    // Only the size is compared, so a layer's picture must not change once it has been framed.
    if (cache.size() == pixels)
        return cache;
    QImage filled(pixels, QImage::Format_RGB32);
    filled.fill(ground);
    // At 800 by 400 pixels a square picture becomes 400 by 400 and is drawn from x = 200, with the
    // ground on both sides.
    const QImage fitted = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&filled).drawImage((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2, fitted);

    cache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    cache.fill(Qt::transparent);
    QPainter painter(&cache);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The framed picture serves as a brush for a rounded rectangle, which gives smooth corners
    // that a clip would leave jagged.
    painter.setBrush(filled);
    painter.drawRoundedRect(cache.rect(), radius * pixelRatio, radius * pixelRatio);
    return cache;
}

Wipe::Wipe(const QImage& before, const QImage& after, std::function<void(double)> onDrag)
    : m_before{before}
    , m_after{after}
    , m_onDrag(std::move(onDrag))
{
    named(u"Preview picture"_s)->wide()->tall();
    if (!before.isNull())
        setCursor(Qt::SplitHCursor);
}

void Wipe::setFraction(double fraction)
{
    m_fraction = fraction;
    update();
}

void Wipe::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    // Without a before picture the divider is at 0, so the after picture fills the whole width.
    const double divider = m_before.picture.isNull() ? 0 : width() * m_fraction;
    // Side by side rather than one over the other, which would show through while the view is faded.
    const int edge = qRound(divider);
    painter.setClipRect(edge, 0, width() - edge, height());
    painter.drawImage(rect(), m_after.framed(size(), devicePixelRatioF()));
    if (m_before.picture.isNull())
        return;
    painter.setClipRect(0, 0, edge, height());
    painter.drawImage(rect(), m_before.framed(size(), devicePixelRatioF()));

    // The line and the handle straddle the divider, and the clip of the left half would cut them.
    painter.setClipping(false);
    painter.surface({divider - lineWidth / 2, 0, lineWidth, double(height())}, {Ink::white});
    const QRectF handle(divider - handleSide / 2, (height() - handleSide) / 2, handleSide, handleSide);
    painter.surface(handle, {{Ink::black, 0.8}, Surface::capsule});
    painter.symbol(handle, u"arrow.left.and.right"_s, Font::caption.bold(), Ink::white);

    // The whole view's rounded shape is drawn but clipped to the top strip, so the bar has the
    // picture's round corners above and a straight edge below.
    painter.setClipRect(0, 0, width(), barHeight);
    painter.surface(rect(), {{Ink::black, 0.5}, radius});
    const QRect bar(barPadding, 0, width() - 2 * barPadding, barHeight);
    painter.text(bar, u"Before"_s, Font::caption.bold(), Ink::white, Qt::AlignLeft | Qt::AlignVCenter);
    painter.text(bar, u"After"_s, Font::caption.bold(), Ink::white, Qt::AlignRight | Qt::AlignVCenter);
}

void Wipe::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void Wipe::mouseMoveEvent(QMouseEvent* event)
{
    // Qt reports the held buttons for a press and a move alike, so one test serves both. A drag
    // can go on outside the view, hence the clamp: at a width of 400, x = 100 gives 0.25 and x =
    // -20 gives 0.
    if (event->buttons() & Qt::LeftButton)
        m_onDrag(std::clamp(event->position().x() / std::max(width(), 1), 0.0, 1.0));
}

} // namespace parvalo
