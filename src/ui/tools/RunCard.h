#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class ToolState;

/// Says what a run would do and starts it; afterwards, what came of it.
class RunCard : public Box {
public:
    explicit RunCard(ToolState& state);

private:
    QWidget* plan();
    QWidget* result();
    void run();

    ToolState& m_state;
};

} // namespace parvalo
