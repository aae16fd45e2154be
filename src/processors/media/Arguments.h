#pragma once

#include "model/Recipe.h"

namespace parvalo::Media {

/// One FFmpeg run, with all that had to be found out about the input beforehand.
struct Conversion {
    QString input;
    QString output;
    std::optional<QString> subtitles; ///< The .srt file to add as a track.
    bool hasSound = true;
    qint64 kilobits = 0; ///< The video rate of "MP4 under size".
};

QStringList arguments(const Recipe& recipe, const Conversion& conversion);
/// Whether the workflow's steps change the sound of an output that keeps it.
bool filtersSound(const Recipe& recipe);
bool writesOnlySound(const Recipe& recipe);
/// The H.264 options that hold a video under a rate.
QStringList cappedVideoOptions(qint64 kilobits);

} // namespace parvalo::Media
