#pragma once

#include <QList>
#include <QLocale>

#include <optional>

/// Speech as timed captions, and captions as SubRip or plain text.
namespace parvalo::Transcribe {

struct Cue {
    double start;
    double end;
    QString text;

    bool operator==(const Cue&) const = default;
};

/// What to listen to.
struct Listening {
    std::optional<QLocale> locale; ///< Without one: the person's own language where we know it, else English.
    double start = 0;
    std::optional<double> length;
    bool denoise = false;
};

/// The speech of an audio or video file, with times counted from the start of the part listened to.
QList<Cue> cues(const QString& file, const Listening& listening = {});
/// Joins words into cues of a readable length. A sentence's end closes a cue.
QList<Cue> group(const QList<Cue>& words);

QString srt(const QList<Cue>& cues);
QString plain(const QList<Cue>& cues);
/// Blocks that can't be read are left out.
QList<Cue> parse(const QString& subRip);

} // namespace parvalo::Transcribe
