/*
 * Lets the person pick a colour from still pictures of the screens. pick() makes a Sampler unless
 * one is showing; it takes the pictures, covers the screen under the pointer and then grabs the
 * keyboard and the mouse. Moves and arrow keys go through follow(), which keeps the position that
 * painting and colour() use. finish() ends it, and passes on a valid colour only.
 */
#include "platform/desktop/ScreenColour.h"

#include "platform/base/Literals.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>

namespace parvalo::ScreenColour {
namespace {

// Odd, so that one pixel is in the middle, with 13 / 2 = 6 on each side.
constexpr int pixelsAcross = 13;
constexpr int zoom = 10;
constexpr int lensRadius = pixelsAcross * zoom / 2;
constexpr int rimWidth = 5;
constexpr QSize captionSize(76, 22);
constexpr int captionDistance = lensRadius + 22;
// With a lens radius of 65, the caption's centre is 87 from the pointer and its far edge 98. The
// reach has to stay beyond that, since follow() repaints nothing further out.
constexpr int loupeReach = captionDistance + captionSize.height();
constexpr std::chrono::milliseconds grabRetry(50);

/// Covers the screen that the pointer is on with a picture of it, so that a click picks rather than presses.
class Sampler : public QRasterWindow {
public:
    Sampler(QObject* context, std::function<void(const QColor&)> picked)
        : m_context(context)
        , m_picked(std::move(picked))
    {
        setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
        setTitle(u"Pick any pixel on screen"_s);
        setCursor(Qt::BlankCursor);
        // The pictures come before show(), or the sampler would be in them.
        for (QScreen* each : QGuiApplication::screens())
            m_pictures.insert(each, each->grabWindow(0).toImage());
        // follow() covers a screen only when it isn't the window's own, so without this the
        // picture would stay empty with the pointer on the primary screen.
        cover(QGuiApplication::primaryScreen());
        follow(QCursor::pos());
        show();
        takeInput();
        connect(context, &QObject::destroyed, this, [this] { finish(); });
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override { follow(event->globalPosition()); }

    // On release, so that no half of a click reaches the window underneath.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        follow(event->globalPosition());
        // Any other button cancels, as an invalid colour isn't passed on.
        finish(event->button() == Qt::LeftButton ? colour() : QColor());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Escape: return finish();
        case Qt::Key_Return:
        case Qt::Key_Enter: return finish(colour());
        case Qt::Key_Left: return nudge({-1, 0});
        case Qt::Key_Right: return nudge({1, 0});
        case Qt::Key_Up: return nudge({0, -1});
        case Qt::Key_Down: return nudge({0, 1});
        }
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The picture is in device pixels and the window in logical ones: at a ratio of 2, 3840
        // pixels fill a width of 1920.
        painter.drawImage(QRect(QPoint(), size()), m_picture);
        paintLens(painter);
        paintCaption(painter);
    }

private:
    void cover(QScreen* screen)
    {
        m_picture = m_pictures.value(screen);
        setScreen(screen);
        setGeometry(screen->geometry());
        update();
    }

    /// A shortcut's keys or a menu may still hold the input when the sampler comes up.
    void takeInput()
    {
        // The mouse is asked for only once the keyboard is held. If either is refused, both are
        // tried again after 50 ms, until they hold or the window is hidden.
        if (isVisible() && !(setKeyboardGrabEnabled(true) && setMouseGrabEnabled(true)))
            QTimer::singleShot(grabRetry, this, [this] { takeInput(); });
    }

    void follow(QPointF global)
    {
        // Outside all screens this is null, and the last one stays covered. Covering comes before
        // m_pointer is set, which is relative to the window's new position.
        if (QScreen* under = QGuiApplication::screenAt(global.toPoint()); under && under != screen())
            cover(under);
        // The loupe has to vanish from its old place as well as appear in the new one, hence an
        // update on either side of the move.
        update(loupeBounds());
        m_pointer = global - position();
        update(loupeBounds());
    }

    void nudge(QPoint step)
    {
        const QPoint target = position() + m_pointer.toPoint() + step;
        QCursor::setPos(target);
        follow(target);
    }

    QRect loupeBounds() const
    {
        return QRect(m_pointer.toPoint(), QSize()).adjusted(-loupeReach, -loupeReach, loupeReach, loupeReach);
    }

    // At a ratio of 2, the pointer at (100.5, 40) is on pixel (201, 80).
    QPoint pixel() const { return (m_pointer * devicePixelRatio()).toPoint(); }
    QColor colour() const { return m_picture.valid(pixel()) ? m_picture.pixelColor(pixel()) : QColor(); }

    void paintLens(QPainter& painter) const
    {
        const auto squareAroundPointer = [this](double side) {
            return QRectF(m_pointer - QPointF(side, side) / 2, QSizeF(side, side));
        };
        // Around pixel (100, 50) this takes in 94 to 106 across and 44 to 56 down.
        const QRect seen(pixel() - QPoint(pixelsAcross / 2, pixelsAcross / 2), QSize(pixelsAcross, pixelsAcross));
        const QRectF lens = squareAroundPointer(2 * lensRadius);
        QPainterPath glass;
        glass.addEllipse(lens);
        painter.save();
        painter.setClipPath(glass, Qt::IntersectClip);
        // copy() keeps the full size past the picture's edge, so the pixel pointed at stays in the
        // middle there too.
        painter.drawImage(lens, m_picture.copy(seen));
        // The clip has to go before the rim is drawn, because half of the rim lies outside the
        // glass.
        painter.restore();

        // Black beside white shows on any colour.
        painter.setPen(Qt::black);
        painter.drawRect(squareAroundPointer(zoom + 2));
        painter.setPen(Qt::white);
        painter.drawRect(squareAroundPointer(zoom));
        painter.setRenderHint(QPainter::Antialiasing);
        // The strokes share one centre line and narrow from 10 to 8 to 5, which leaves 1 of shade
        // and 1.5 of white on both sides of the colour.
        painter.strokePath(glass, QPen(QColor(0, 0, 0, 110), rimWidth + 5));
        painter.strokePath(glass, QPen(Qt::white, rimWidth + 3));
        painter.strokePath(glass, QPen(colour(), rimWidth));
    }

    void paintCaption(QPainter& painter) const
    {
        // In a window 1080 high, a pointer at 1000 would need 1109, so the caption goes above it,
        // centred at 913.
        const bool fitsBelow = m_pointer.y() + loupeReach < height();
        QRectF caption(QPointF(), captionSize);
        caption.moveCenter(m_pointer + QPointF(0, fitsBelow ? captionDistance : -captionDistance));
        // With the pointer at 20, the left edge would be 20 - 38 = -18 and is held at 0.
        caption.moveLeft(std::clamp<double>(caption.left(), 0, width() - caption.width()));
        painter.setPen(QColor(255, 255, 255, 90));
        painter.setBrush(QColor(0, 0, 0, 210));
        painter.drawRoundedRect(caption, caption.height() / 2, caption.height() / 2);
        QFont font(u"JetBrains Mono"_s);
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(caption, Qt::AlignCenter, hex(colour()));
    }

    void finish(const QColor& picked = {})
    {
        // Hidden means finished: the context may still go before the deletion comes, and that must
        // not end things twice.
        if (!isVisible())
            return;
        setKeyboardGrabEnabled(false);
        setMouseGrabEnabled(false);
        hide();
        // This runs inside the window's own event handlers and still needs m_picked below, so the
        // window can't be deleted on the spot.
        deleteLater();
        if (picked.isValid() && m_context)
            m_picked(picked);
    }

    QPointer<QObject> m_context;
    std::function<void(const QColor&)> m_picked;
    QHash<const QScreen*, QImage> m_pictures;
    QImage m_picture;
    QPointF m_pointer;
};

QPointer<Sampler> current;

} // namespace

void pick(QObject* context, std::function<void(const QColor&)> picked)
{
    if (!isPicking())
        current = new Sampler(context, std::move(picked));
}

bool isPicking()
{
    // A finished sampler lives on until the event loop deletes it, but a new pick may start as
    // soon as it is hidden.
    return current && current->isVisible();
}

QString hex(const QColor& colour)
{
    // Red 255, green 128 and blue 0 give “#FF8000”.
    return colour.name().toUpper();
}

} // namespace parvalo::ScreenColour
