#pragma once

// What most views need. ARCHITECTURE.md shows how a screen is written with it.
// Include as needed: TextEditor.h, Painter.h (to draw), Background.h, Dialogs.h, DropTarget.h, Clipboard.h and Keys.h.
#include "ui/kit/Button.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Fields.h"
#include "ui/kit/Label.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/Scroll.h"
#include "ui/kit/Sheet.h"
