/*
 * Lets a time be picked on a clip with a slider, while the player and a strip of frames or
 * loudness show where it falls. The choice lives in m_choice: the slider and the loaded clip
 * length change it, and refresh then brings the controls, texts and playhead back in line with it.
 * Loading has two stages, as the strip is asked for once the length has arrived. The result leaves
 * through the callback on confirmation, so cancelling reports nothing.
 */
#include "ui/steps/Timeline.h"

#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "processors/media/Glimpses.h"
#include "processors/media/Probe.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Painter.h"
#include "ui/steps/FilmStrip.h"
#include "ui/steps/Player.h"
#include "ui/steps/PlayerView.h"
#include "ui/steps/Waveform.h"

#include <cmath>

namespace parvalo {
namespace {

constexpr int frameCount = 8;
constexpr int levelCount = 160;
constexpr double playheadWidth = 2;

} // namespace

Timeline::Timeline(const QString& clip, bool video, TimeChoice choice, std::function<void(qint64)> done)
    : Sheet(720)
    , m_choice(choice)
    , m_done(std::move(done))
    , m_player(new Player(clip, this))
    , m_playhead(new Drawing([this](Painter& painter, const QRectF& bounds) { paintPlayhead(painter, bounds); }))
    , m_slider(Ui::slider(0, 1, 0, [this](double seconds) { choose(seconds); })->named(choice.sliderTitle()))
    , m_value(Ui::label()->trailing()->fixedWidth(64))
    , m_length(Ui::note({}, Font::caption))
    , m_use(Ui::button({}, [this] { confirm(); })->defaultAction())
{
    // Just one strip is made. The other pointer stays null, and load goes by m_frames to tell what
    // it has to fetch.
    const Item strip = video ? Item(m_frames = new FilmStrip) : Item(m_waveform = new Waveform);
    Column{Row{Ui::label(choice.title(), Font::headline), Stretch{}, Ui::note(Path::name(clip))->elidingMiddle()},
           video ? (new PlayerView(m_player))->fixedHeight(300) : nullptr,
           Layers{strip, m_playhead}.box()->fixedHeight(video ? 44 : 70),
           Row{Ui::note(choice.sliderTitle()), m_slider, m_value},
           Row{m_length, Stretch{}, Ui::button(u"Play from here"_s, u"play.fill"_s, [this] { playFromHere(); }),
               Ui::button(Labels::cancel, [this] { dismiss(); })->cancelAction(), m_use}}
        .spacing(12)
        .padding(20)
        .attachTo(this);
    m_slider->step(1)->setFocus();
    onDismiss(this, [this] { m_player->pause(); });
    load(clip);
    refresh();
}

QString Timeline::clock(double seconds)
{
    // Rounded before it is split, so 59.6 becomes 60 and gives "1:00" rather than "0:60". 3725
    // gives "62:05".
    const qint64 whole = std::llround(seconds);
    return QString::number(whole / 60) + u':' + Numbers::padded(whole % 60, 2);
}

void Timeline::load(const QString& clip)
{
    m_loading.start([clip] { return Media::seconds(clip); },
                    [this, clip](double total) {
                        // The value is fitted before the seek and the refresh, since both read it
                        // and fitting may lower it.
                        m_choice.fit(total);
                        m_player->seek(m_choice.position());
                        refresh();
                        if (m_frames) {
                            m_loading.start([clip, total] { return Media::filmStrip(clip, total, frameCount); },
                                            [this](const QList<QImage>& frames) { m_frames->setFrames(frames); });
                        } else {
                            m_loading.start([clip] { return Media::peaks(clip, levelCount); },
                                            [this](const QList<float>& peaks) { m_waveform->setPeaks(peaks); });
                        }
                    });
}

void Timeline::choose(double seconds)
{
    m_choice.value = std::round(seconds);
    m_player->seek(m_choice.position());
    refresh();
}

void Timeline::playFromHere()
{
    // For a length, choose seeks to its end, so playing has to go back to its start. With an
    // offset of 20 and a length of 30 the slider shows the frame at 50, and this plays from 20.
    m_player->seek(m_choice.isLength() ? m_choice.offset : m_choice.value);
    m_player->play();
}

void Timeline::confirm()
{
    // This is the one place that calls m_done; the cancel button goes straight to dismiss.
    m_done(std::llround(m_choice.value));
    dismiss();
}

void Timeline::paintPlayhead(Painter& painter, const QRectF& bounds) const
{
    // Pixels per second, or 0 while the length isn't known, which puts the playhead at the left
    // edge. With 100 seconds on 500 pixels the scale is 5, so a length of 30 from offset 20 is
    // tinted from 100 to 250.
    const double scale = m_choice.total > 0 ? bounds.width() / m_choice.total : 0;
    const double end = scale * std::min(m_choice.total, m_choice.position());
    if (const double start = scale * m_choice.offset; m_choice.isLength() && start < end)
        painter.surface({start, 0, end - start, bounds.height()}, {{Ink::accent, 0.25}});
    // Held back by its own width, so that it stays in view at the clip's end: at 500 of 500 pixels
    // it starts at 498.
    const QRectF playhead(std::min(end, bounds.width() - playheadWidth), 0, playheadWidth, bounds.height());
    // Edged, so that it stands out on frames of any colour.
    painter.surface(playhead.adjusted(-1, 0, 1, 0), {{Ink::white, 0.9}});
    painter.surface(playhead, {Ink::accent});
}

void Timeline::refresh()
{
    // The range goes first, so that the value is set within the range it belongs to; the slider
    // was built with 0 to 1 only.
    m_slider->setRange(m_choice.sliderStart(), m_choice.sliderEnd())->setValue(m_choice.value);
    m_value->setText(clock(m_choice.value));
    m_length->setText(u"Clip length "_s + clock(m_choice.total));
    m_use->setTitle(u"Use "_s + clock(m_choice.value));
    m_playhead->update();
}

} // namespace parvalo
