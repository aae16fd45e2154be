#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

/// Which of the two AI routes are ready, and what else uses them.
class AIOverview : public Box {
public:
    explicit AIOverview(Action setUp);
};

} // namespace parvalo
