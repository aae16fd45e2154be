#pragma once

#include "model/Recipe.h"

namespace parvalo::Media {

/// One FFmpeg run, with all that had to be found out about the input beforehand.
struct Conversion {
    QString input;
    QString output;
    std::optional<QString> subtitles; ///< The .srt file to add as a track.
    bool hasSound = true;
    qint64 kilobits = 0;  ///< The video rate of "MP4 under size".
    QStringList loudness; ///< For each "Normalise" step in order, the filter that its measurement chose.
};

QStringList arguments(const Recipe& recipe, const Conversion& conversion);
/// A run that writes nothing: the sound as it reaches the workflow's `normalise`-th "Normalise" step, through the
/// meters, which report on the standard error and the length of what they heard on the standard output.
QStringList measuring(const Recipe& recipe, const Conversion& conversion, qsizetype normalise,
                      const QStringList& meters);
/// Whether the workflow's steps change the sound of an output that keeps it.
bool filtersSound(const Recipe& recipe);
bool writesOnlySound(const Recipe& recipe);
/// The H.264 options that hold a video under a rate.
QStringList cappedVideoOptions(qint64 kilobits);

} // namespace parvalo::Media
