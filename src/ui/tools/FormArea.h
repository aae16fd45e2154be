#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class ToolState;

/// The fields of the first PDF, each with the control that answers it.
class FormArea : public Box {
public:
    explicit FormArea(ToolState& state);
};

} // namespace parvalo
