#pragma once

#include "model/ToolScreen.h"

namespace parvalo {

class ToolState;

/// What a tool screen says of its files, its plan and its results.
namespace ToolTexts {

/// "images", "PDFs"
QString noun(ToolScreen screen);
/// "3 images · 1.2 MB"
QString countLine(const ToolState& state);

// The result card.
QString planLine(const ToolState& state);
QString statusLine(const ToolState& state);
QString runLabel(const ToolState& state);
/// This and the next need an outcome.
QString savedLine(const ToolState& state);
QString doneDetail(const ToolState& state);

// One file.
/// "12 pages · 80 KB"
QString detail(const ToolState& state, const QString& file);
/// "4000×3000 → 1600×1200", where the screen resizes and the size is known.
std::optional<QString> resizing(const ToolState& state, const QString& file);
/// The extension that an image screen writes, in capitals.
QString targetFormat(const ToolState& state);
/// Positive when it has grown.
qint64 percentChange(qint64 before, qint64 after);

} // namespace ToolTexts
} // namespace parvalo
