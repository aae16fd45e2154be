#pragma once

#include "support/widgets/Widgets.h"

/// Sets a screen up as a test would, and calls takePicture(). Each area keeps its scenes in a file of its own.
#define SCENE(area, name) TEST(area, name)

namespace parvalo {

/// Saves the widget, with any menu that is open over it, as <name>-dark.png and <name>-light.png.
void takePicture(QWidget* widget, const QString& name);

} // namespace parvalo
