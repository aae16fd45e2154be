#pragma once

#include "ui/kit/Background.h"

#include <QImage>
#include <QObject>

class QMediaPlayer;
class QVideoSink;

namespace parvalo {

/// Plays one audio or video file, silently where there is no sound card. It starts paused, and can be told what to do
/// at once, although the file is opened in the background. With a file that isn't a clip it does nothing.
class Player : public QObject {
    Q_OBJECT

public:
    Player(const QString& file, QObject* parent);
    ~Player() override;

    void seek(double seconds);
    void play();
    void pause();

    bool isPlaying() const { return m_playing; }
    /// In seconds, as is the length, which is 0 until it is known.
    double position() const;
    double length() const { return m_length; }
    /// The picture to show now, upright. Null for sound alone.
    QImage picture() const;

Q_SIGNALS:
    /// It has started, stopped or moved.
    void changed();
    void pictureChanged();

private:
    void open(const QString& file);
    void followStatus();

    Background m_probe;
    QMediaPlayer* m_player = nullptr;
    QVideoSink* m_sink = nullptr;
    double m_length = 0;
    double m_wantedPosition = 0;
    bool m_loaded = false;
    bool m_playing = false;
};

} // namespace parvalo
