/*
 * Lets the user choose the part of a clip to keep by moving two handles over film frames or a
 * waveform. The times themselves live in the options of ToolState: a handle passes a wished time
 * to moveStart or moveEnd, which limit it, and refresh then places the handles and texts from what
 * was stored. The clip's length is read first, and load follows with the player and the pictures
 * or peaks. Until then m_total is 0 and the handles don't move.
 */
#include "ui/tools/TrimArea.h"

#include "processors/media/Glimpses.h"
#include "processors/media/Probe.h"
#include "ui/kit/Accessible.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Painter.h"
#include "ui/steps/FilmStrip.h"
#include "ui/steps/Player.h"
#include "ui/steps/PlayerView.h"
#include "ui/steps/Timeline.h"
#include "ui/steps/Waveform.h"
#include "ui/tools/Areas.h"
#include "ui/tools/ToolState.h"

#include <QMouseEvent>

#include <cmath>

namespace parvalo {
namespace {

constexpr int frameCount = 10;
constexpr int peakCount = 140;
constexpr QSize handleSize{14, 62};
// The side margins are half a handle's width, so a handle is centred on the edge that it marks.
// Above and below, 4 each leave a strip of 54 in the handle's height of 62.
constexpr QMargins overhang{7, 4, 7, 4}; ///< Of the handles, around the strip.
constexpr double stripRadius = 6;
constexpr double narrowestSelection = 8;
const QColor marker(255, 204, 0); ///< The theme darkens its yellow for text on a light panel.

/// Tells when its size changes, since the handles lie on it by hand.
class Shade : public Drawing {
public:
    Shade(std::function<void(Painter&, const QRectF&)> paint, Action resized)
        : Drawing(std::move(paint))
        , m_resized(std::move(resized))
    {
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_resized(); }

private:
    Action m_resized;
};

void paintSelection(Painter& painter, const QRectF& strip, QRectF selection)
{
    painter.save();
    // The selection is cut out of the clip, so the dark surface falls on what will be removed. The
    // clip has to be restored before the outline is drawn, or the outline would be cut away too.
    painter.setClipRegion(QRegion(strip.toRect()) - selection.toRect());
    painter.surface(strip, {{Ink::black, 0.55}, stripRadius});
    painter.restore();
    // A very short selection in a long clip would be thinner than its outline. It is widened to
    // the right for the outline alone, after the dimming has used the true width.
    selection.setWidth(std::max(selection.width(), narrowestSelection));
    painter.surface(selection, Surface{Ink::clear, stripRadius}.outlined(marker, 3));
}

} // namespace

/// Dragged, or moved a second at a time with the arrow keys.
class TrimArea::Handle : public Chain<Handle> {
public:
    using Move = std::function<void(ToolOptions&, double seconds)>;

    // The member pointer says which of the two times is read, and move holds the limits for
    // writing it, so one class serves both ends.
    Handle(TrimArea& area, const QString& name, double ToolOptions::*time, Move move)
        : m_area(area)
        , m_time(time)
        , m_move(std::move(move))
    {
        // As a child of the shade, the handle has its position in the same coordinates as the
        // strip.
        setParent(area.m_shade);
        named(name)->setFixedSize(handleSize);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::SizeHorCursor);
        // A screen reader reads and moves it as a slider over the clip, a second at a time as the arrow keys do.
        Accessible::serveAsSlider(this, {.value = [this] { return seconds(); },
                                         .lowest = [] { return 0.0; },
                                         .highest = [this] { return m_area.m_total; },
                                         .moveTo = [this](double seconds) { moveTo(seconds); },
                                         .text = [this] { return TrimArea::clock(seconds()); }});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        Painter painter(this, Painter::WhenDisabled::stay);
        QRectF grip(0, 0, 2, 22);
        grip.moveCenter(QRectF(rect()).center());
        painter.surface(rect(), {marker, 3});
        painter.surface(grip, {{Ink::black, hasFocus() ? 1 : 0.5}, Surface::capsule});
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_grip = event->position().x();
        m_dragging = false;
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Once begun, a drag stays one until the next press. The handle follows the pointer, which
        // brings the distance from the grip back towards zero, so the distance alone would stop
        // the drag again.
        m_dragging = m_dragging || std::abs(event->position().x() - m_grip) >= Areas::dragDistance;
        if (!m_dragging)
            return;
        // This is where the handle's left edge would go. Its half width equals the strip's left
        // margin, so that edge already counts from the start of the strip: at 150 of 600 in a clip
        // of 120 seconds it means 30 seconds.
        const double position = x() + event->position().x() - m_grip;
        moveTo(position / m_area.m_shade->rect().marginsRemoved(overhang).width() * m_area.m_total);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            moveTo(seconds() + (event->key() == Qt::Key_Left ? -1 : 1));
        else
            event->ignore();
    }

private:
    double seconds() const { return m_area.m_state.options.*m_time; }

    void moveTo(double seconds)
    {
        // Without a player the length isn't known yet, and there is nothing to limit the time by.
        if (!m_area.m_player)
            return;
        const double former = this->seconds();
        m_area.m_state.adjust([&](ToolOptions& options) { m_move(options, seconds); });
        // The time is read back because the limits may have changed the wish. A drag beyond a
        // limit then causes no seek and no announcement.
        if (const double time = this->seconds(); time != former) {
            m_area.m_player->seek(time);
            Accessible::valueChanged(this, time);
        }
    }

    TrimArea& m_area;
    double ToolOptions::*m_time;
    Move m_move;
    double m_grip = 0;
    bool m_dragging = false;
};

TrimArea::TrimArea(ToolState& state, const QString& file)
    : m_state(state)
    , m_start(Ui::note({}, Font::caption.mono()))
    , m_play(Ui::button(u"Play from start"_s, u"play.fill"_s)->small())
    , m_end(Ui::note({}, Font::caption.mono())->trailing())
{
    const QString symbol = state.screen == ToolScreen::trimVideo ? u"film"_s : u"waveform"_s;
    m_top = Column{Ui::symbol(symbol, Font(54), Ink::secondary)}.centred().middle().box()->wide()->tall();
    // The player is used unchecked here, as refresh keeps the button disabled while there is none.
    m_play->onClick([this] {
        m_player->seek(m_state.options.trimStart);
        m_player->play();
    });
    Label* others = Areas::othersNote(state, u"Showing the first file. The same times apply to the other %1."_s);
    Column{m_top, strip(), Row{m_start->wide(), m_play, m_end->wide()}, others}
        .spacing(12)
        .padding(Areas::inset)
        .attachTo(this);
    state.observe(this, [this] { refresh(); });
    m_loading.start([file] { return Media::seconds(file); }, [this, file](double seconds) { load(file, seconds); });
}

QWidget* TrimArea::strip()
{
    // Just one of m_frames and m_waveform is set, and load later tells by m_frames which kind of
    // content to fetch.
    QWidget* content = nullptr;
    if (m_state.screen == ToolScreen::trimVideo)
        content = m_frames = new FilmStrip;
    else
        content = m_waveform = new Waveform;
    const auto paint = [this](Painter& painter, const QRectF& bounds) {
        paintSelection(painter, bounds.marginsRemoved(overhang), selection());
    };
    m_shade = (new Shade(paint, [this] { refresh(); }))->wide()->tall();
    // With this attribute on, Qt would withhold mouse events from the handles too, since they are
    // children of the shade.
    m_shade->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_startHandle = new Handle(*this, u"Start"_s, &ToolOptions::trimStart, moveStart);
    // The total is read at the time of the move, because it is still 0 when the handle is made.
    m_endHandle = new Handle(*this, u"End"_s, &ToolOptions::trimEnd,
                             [this](ToolOptions& options, double seconds) { moveEnd(options, seconds, m_total); });
    return Layers{Column{content}.padding(overhang.left(), overhang.top()), m_shade}.box()->fixedHeight(
        handleSize.height());
}

void TrimArea::load(const QString& file, double seconds)
{
    // A shorter length counts as one second, so m_total leaves the 0 that means unknown and can be
    // divided by.
    m_total = std::max(seconds, 1.0);
    m_player = new Player(file, this);
    // The times are fitted before the seek, since fitting may send the start back to 0.
    m_state.change([this](ToolOptions& options) { fit(options, m_total); });
    m_player->seek(m_state.options.trimStart);
    refresh();
    if (m_frames) {
        m_top->set(new PlayerView(m_player));
        m_loading.start([file, total = m_total] { return Media::filmStrip(file, total, frameCount); },
                        [this](const QList<QImage>& frames) { m_frames->setFrames(frames); });
    } else {
        m_loading.start([file] { return Media::peaks(file, peakCount); },
                        [this](const QList<float>& peaks) { m_waveform->setPeaks(peaks); });
    }
}

QString TrimArea::clock(double seconds)
{
    return Timeline::clock(seconds);
}

// Afterwards the start lies before the end. For a clip of 30 seconds, 10 to 50 becomes 10 to 30,
// while 40 to 50 becomes 0 to 30. Times that are both 0 select the whole clip.
void TrimArea::fit(ToolOptions& options, double total)
{
    if (options.trimEnd <= options.trimStart || options.trimEnd > total)
        options.trimEnd = total;
    if (options.trimStart >= total)
        options.trimStart = 0;
}

// Leaves at least a second before the end. The limit is rounded down to keep the start whole: with
// the end at 12.4, a wish for 11.8 rounds to 12 and is held at 11.
void TrimArea::moveStart(ToolOptions& options, double seconds)
{
    options.trimStart = std::max(0.0, std::min(std::round(seconds), std::floor(options.trimEnd - 1)));
}

// Stays at least a second after the start. The clip's own end is the exception to whole seconds:
// in a clip of 12.4, a wish for 12.1 gives 12, but 12.4 or more gives 12.4, so the last fraction
// can be kept.
void TrimArea::moveEnd(ToolOptions& options, double seconds, double total)
{
    options.trimEnd = std::max(options.trimStart + 1, seconds >= total ? total : std::min(std::round(seconds), total));
}

// The whole strip counts as selected until the length is known, which also avoids dividing by
// zero. With 600 for 120 seconds, 30 to 90 moves the left edge by 150 and the right edge by 450 -
// 600 = -150.
QRectF TrimArea::selection() const
{
    const QRectF strip = m_shade->rect().marginsRemoved(overhang);
    if (m_total == 0)
        return strip;
    const auto offset = [&](double seconds) { return strip.width() * std::clamp(seconds / m_total, 0.0, 1.0); };
    return strip.adjusted(offset(m_state.options.trimStart), 0, offset(m_state.options.trimEnd) - strip.width(), 0);
}

void TrimArea::refresh()
{
    const QRectF kept = selection();
    // Both handles subtract the left margin, as it is half the width of either. The top is 0
    // because a handle is as high as the shade.
    m_startHandle->move(qRound(kept.left()) - overhang.left(), 0);
    m_endHandle->move(qRound(kept.right()) - overhang.left(), 0);
    m_shade->update();
    m_start->setText(clock(m_state.options.trimStart));
    m_end->setText(u"%1 of %2"_s.arg(clock(m_state.options.trimEnd), clock(m_total)));
    m_play->enabled(m_player != nullptr);
}

} // namespace parvalo
