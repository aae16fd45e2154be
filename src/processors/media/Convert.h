#pragma once

#include "model/Recipe.h"

namespace parvalo::Media {

/// Runs an Audio or Video workflow over one file, into a file that doesn't exist yet.
/// A preview of a few seconds passes the length of the whole result, so that "MP4 under size" gives it the same rate.
void convert(const Recipe& recipe, const QString& input, const QString& output,
             std::optional<double> wholeSeconds = {});

} // namespace parvalo::Media
