#pragma once

#include <QImage>
#include <QString>

namespace parvalo {

/// A moving test picture with a tone.
struct Clip {
    double seconds = 2;
    QSize size{160, 120};          ///< Empty for sound alone.
    QString sound = "stereo";      ///< A channel layout; empty for none.
    QString picture = "testsrc2="; ///< A source of FFmpeg's, up to where its size is appended.
    QStringList options;
};

/// Each writes the format that the path's extension names, and returns the path.
QString makeClip(const QString& path, const Clip& clip = {});
/// A recording of someone saying "go forward ten meters", after that much silence. As a video it has a plain picture.
QString makeSpeech(const QString& path, double delay = 0);

/// A mono sound of the expression in t, as FFmpeg's aevalsrc reads it, at the rate; options such as a codec follow.
QString makeSound(const QString& path, const QString& expression, double seconds, int rate = 44100,
                  const QStringList& options = {});

/// What ffprobe says of the entries, such as "stream=width,height", with the streams separated by spaces.
QString probed(const QString& file, const QString& entries);
QImage frameOf(const QString& video, double seconds);

} // namespace parvalo
