#include "ui/steps/Player.h"

#include "processors/media/Probe.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace parvalo {
namespace {

constexpr double millisecondsPerSecond = 1000;
/// At the very end there is no frame left to show.
constexpr double lastMoment = 0.1;

} // namespace

Player::Player(const QString& file, QObject* parent)
    : QObject(parent)
{
    // Only what the probe accepts is played: a playlist under a clip's name would have the player fetch what it lists.
    m_probe.start([file] { return Media::seconds(file); },
                  [this, file](double seconds) {
                      m_length = seconds;
                      if (seconds > 0)
                          open(file);
                      else
                          pause();
                  });
}

Player::~Player()
{
    // It reports its stopping as it goes, and must go before its outputs.
    if (m_player)
        m_player->disconnect(this);
    delete m_player;
}

void Player::open(const QString& file)
{
    m_player = new QMediaPlayer;
    m_sink = new QVideoSink(this);
    m_player->setAudioOutput(new QAudioOutput(this));
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &Player::pictureChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &Player::changed);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &Player::pause, Qt::QueuedConnection);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &Player::followStatus, Qt::QueuedConnection);
    m_player->setSource(QUrl::fromLocalFile(file));
    Q_EMIT changed();
}

void Player::followStatus()
{
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    if (status == QMediaPlayer::EndOfMedia) {
        pause();
        seek(0);
    } else if (!m_loaded && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
        m_loaded = true;
        // Pausing is what makes it show a picture.
        m_player->pause();
        seek(m_wantedPosition);
        if (m_playing)
            m_player->play();
    }
}

void Player::seek(double seconds)
{
    m_wantedPosition = seconds;
    if (m_loaded) {
        const double reachable = std::clamp(seconds, 0.0, std::max(0.0, m_length - lastMoment));
        m_player->setPosition(std::llround(reachable * millisecondsPerSecond));
    }
    Q_EMIT changed();
}

void Player::play()
{
    m_playing = m_player || m_probe.isRunning();
    if (m_loaded)
        m_player->play();
    Q_EMIT changed();
}

void Player::pause()
{
    m_playing = false;
    if (m_loaded)
        m_player->pause();
    Q_EMIT changed();
}

double Player::position() const
{
    return m_loaded ? double(m_player->position()) / millisecondsPerSecond : m_wantedPosition;
}

QImage Player::picture() const
{
    return m_sink ? m_sink->videoFrame().toImage() : QImage();
}

} // namespace parvalo
