#pragma once

#include "processors/media/Transcribe.h"

namespace parvalo::Burn {

/// Draws the cues into the picture of a video, at high quality or else under a rate in kilobits a second.
void subtitles(const QList<Transcribe::Cue>& cues, const QString& source, const QString& output,
               std::optional<qint64> kilobits = {});

} // namespace parvalo::Burn
