/*
 * Paints the frames side by side inside a rounded outline, each cropped about its centre to fill
 * its cell, while setFrames just stores the list and asks for a repaint.
 */
#include "ui/steps/FilmStrip.h"

#include "ui/kit/Painter.h"

#include <QPainterPath>

namespace parvalo {
namespace {
constexpr double radius = 6;
}

FilmStrip::FilmStrip()
{
    named(u"Frames"_s)->wide()->tall();
}

FilmStrip* FilmStrip::setFrames(const QList<QImage>& frames)
{
    m_frames = frames;
    update();
    return this;
}

void FilmStrip::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    painter.surface(rect(), {{Ink::primary, 0.04}, radius});
    QPainterPath outline;
    outline.addRoundedRect(rect(), radius, radius);
    painter.setClipPath(outline);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int count = int(m_frames.size());
    for (int index = 0; index < count; ++index) {
        // Both edges come from the index, so rounding leaves no gaps: three frames in a width of
        // 100 get 33, 33 and 34.
        const int left = width() * index / count;
        const QRectF cell(left, 0, width() * (index + 1) / count - left, height());
        const QImage& frame = m_frames[index];
        // The largest area of the cell's shape within the frame: a 50 by 100 cell takes 45 by 90
        // from a 160 by 90 frame.
        QRectF middle({}, cell.size().scaled(frame.size(), Qt::KeepAspectRatio));
        middle.moveCenter(QRectF(frame.rect()).center());
        painter.drawImage(cell, frame, middle);
    }
}

} // namespace parvalo
