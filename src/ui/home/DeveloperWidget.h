#pragma once

#include "model/Utility.h"
#include "ui/kit/Layout.h"

namespace parvalo {

/// The wide tile with a UUID and a password ready to copy, and shortcuts to the most used utilities.
class DeveloperWidget : public Box {
public:
    /// A shortcut notes its utility among the recents before it calls `open`.
    DeveloperWidget(Action more, const std::function<void(Utility)>& open);
};

} // namespace parvalo
