#pragma once

#include "platform/pdf/Objects.h"

namespace parvalo::Pdf {

/// Whether a widget's stored appearance is missing, or its form says that it can't be relied on.
bool needsAppearance(QPDF& file, Object widget);
/// Draws each widget anew from its value, in whatever script that is written.
void drawFieldAppearances(QPDF& file, const Objects& widgets);

} // namespace parvalo::Pdf
