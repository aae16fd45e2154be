#pragma once

#include "ui/steps/Sample.h"

namespace parvalo::ToolPreview {

inline constexpr qint64 sampleSeconds = 3;

/// Encodes a few seconds from the middle of a video, and scales their size up to its whole length. It blocks, and can
/// be cancelled.
Sample video(const Recipe& recipe, const QString& file);

} // namespace parvalo::ToolPreview
