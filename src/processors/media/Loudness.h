#pragma once

#include "processors/media/Arguments.h"

namespace parvalo::Media {

/// For each "Normalise" step in order, the filter that brings the sound reaching it to -16 LUFS with its true peak at
/// -1.5 dBTP at most. The sound is measured first: in one pass, the loudness filter makes a short clip far too quiet.
QStringList loudnessFilters(const Recipe& recipe, const Conversion& conversion);

} // namespace parvalo::Media
