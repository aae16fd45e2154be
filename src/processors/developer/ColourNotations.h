#pragma once

#include "processors/developer/NamedValue.h"
#include "processors/text/Colour.h"

namespace parvalo::DeveloperTools {

/// "#3988ED", and "57, 136, 237" on a second line.
QString describe(Colour colour);
/// HEX, RGB, HSL and SwiftUI.
NamedValues formats(Colour colour);
/// The WCAG contrast: "4.5:1".
QString ratio(Colour first, Colour second);

} // namespace parvalo::DeveloperTools
