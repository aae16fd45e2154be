#pragma once

#include "model/Step.h"
#include "platform/pdf/Page.h"

namespace parvalo::Engine {

/// Each list becomes one result.
using PageLists = QList<QList<Pdf::Page>>;

/// Applies a step that picks, orders or marks pages. Any other step changes nothing.
void applyPageStep(const Step& step, PageLists& lists);

} // namespace parvalo::Engine
