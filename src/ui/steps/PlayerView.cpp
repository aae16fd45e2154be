/*
 * Draws a player's picture with a bar of controls over it. The controls only give the player
 * orders; what they show comes back through its changed signal and refresh. A new picture merely
 * sets a flag and asks for a repaint, and paintEvent then fetches it.
 */
#include "ui/steps/PlayerView.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Painter.h"
#include "ui/steps/Player.h"
#include "ui/steps/Timeline.h"

#include <QPainterPath>

namespace parvalo {
namespace {
constexpr double radius = 10;
}

PlayerView::PlayerView(Player* player)
    : m_player(player)
    , m_toggle(Ui::iconButton(u"play.fill"_s, u"Play"_s, [this] { togglePlaying(); }))
    , m_position(Ui::note({}, Font::caption.mono()))
    , m_length(Ui::note({}, Font::caption.mono()))
{
    // The range is empty until refresh learns the length from the player.
    m_scrubber = Ui::slider(0, 0, 0, [this](double seconds) {
        if (m_player)
            m_player->seek(seconds);
    });
    Row controls{m_toggle, m_position, m_scrubber->named(u"Position"_s), m_length};
    Column{Stretch{}, controls.padding(10, 4).on({Ink::panel, 0.92}, 8)}.padding(8).attachTo(this);
    wide()->tall();

    connect(player, &Player::changed, this, [this] { refresh(); });
    connect(player, &Player::pictureChanged, this, [this] {
        m_pictureIsOld = true;
        update();
    });
    // The player may have changed before the signals were connected, so its state is read once
    // here.
    refresh();
}

void PlayerView::togglePlaying()
{
    if (m_player && m_player->isPlaying())
        m_player->pause();
    else if (m_player)
        m_player->play();
}

void PlayerView::refresh()
{
    const bool playing = m_player->isPlaying();
    m_toggle->symbol(playing ? u"pause.fill"_s : u"play.fill"_s)->tip(playing ? u"Pause"_s : u"Play"_s);
    m_position->setText(Timeline::clock(m_player->position()));
    // The range goes first, because one of 0 to 0 has no room for a position.
    m_scrubber->setRange(0, m_player->length())->setValue(m_player->position());
    m_length->setText(Timeline::clock(m_player->length()));
}

void PlayerView::paintEvent(QPaintEvent*)
{
    // Converted only when it is painted, so that a slow machine skips frames rather than falling behind.
    if (m_player && std::exchange(m_pictureIsOld, false)) {
        // A null picture leaves the last one in place, so the view doesn't drop back to the
        // waveform.
        if (const QImage picture = m_player->picture(); !picture.isNull())
            m_picture = picture;
    }
    Painter painter(this, Painter::WhenDisabled::stay);
    painter.surface(rect(), {Ink::black, radius});
    // Taking 30 off the foot moves the centre of the area up by 15, away from the controls.
    if (m_picture.isNull())
        return painter.symbol(rect().adjusted(0, 0, 0, -30), u"waveform"_s, Font(40), {Ink::white, 0.35});

    // The whole picture is fitted and the rest stays black: a square one in a 320 by 180 view is
    // 180 wide, with 70 on either side.
    QRectF frame({}, QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatio));
    frame.moveCenter(QRectF(rect()).center());
    QPainterPath outline;
    outline.addRoundedRect(rect(), radius, radius);
    painter.setClipPath(outline);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frame, m_picture);
}

} // namespace parvalo
