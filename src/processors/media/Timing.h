#pragma once

#include "model/Recipe.h"
#include "processors/media/Transcribe.h"

namespace parvalo::Media {

/// How "Skip first", "Duration" and "Change speed" map the input's time to the output's.
struct Timing {
    static Timing of(const Recipe& recipe);

    bool changesNothing() const { return start == 0 && !length && speed == 1; }
    /// How long the output plays.
    double outputSeconds(double inputSeconds) const;
    /// The input's cues as they fall in the output. Those that were cut away are left out.
    QList<Transcribe::Cue> retimed(const QList<Transcribe::Cue>& cues) const;

    double start = 0;
    std::optional<double> length;
    double speed = 1;
};

/// The video bit rate, in kilobits a second, that keeps a clip under a size. Throws a Problem when it would be too low.
qint64 bitrate(qint64 megabytes, double seconds);
/// What bitrate() throws then.
[[noreturn]] void failTooSmall(qint64 megabytes);

} // namespace parvalo::Media
