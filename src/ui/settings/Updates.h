#pragma once

class QWidget;

namespace parvalo::Updates {

/// There is no feed to ask, so this only tells the version and where updates come from.
void check(QWidget* owner);

} // namespace parvalo::Updates
