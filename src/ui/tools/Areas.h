#pragma once

#include "ui/kit/Scroll.h"

namespace parvalo {

class Label;
class ToolState;

/// What the areas of the tool screens share.
namespace Areas {

inline constexpr int inset = 14;
inline constexpr int panelPadding = 16;
inline constexpr double panelRadius = 16;
inline constexpr double dragDistance = 10; ///< A press that moves less than this is a click.

/// A cell for each of the state's files, made anew when their number changes.
LazyGrid* cellPerFile(const ToolState& state, LazyGrid::Shape shape, const LazyGrid::Maker& make);
QWidget* faintDivider();
/// For an area that shows only the first file: the text with the number of the others as %1, while there are any.
Label* othersNote(const ToolState& state, const QString& text);

} // namespace Areas
} // namespace parvalo
