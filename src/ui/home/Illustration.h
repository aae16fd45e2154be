#pragma once

#include "model/ToolScreen.h"
#include "ui/home/Figure.h"

namespace parvalo::Draw {

/// What a tool screen does, in a picture that fits a tile.
Figure illustration(ToolScreen screen);
Figure redactedPage();
/// Many lines become few.
Figure summaryArt();

} // namespace parvalo::Draw
