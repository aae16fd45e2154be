#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Label;
class ToolState;

/// Says what a run would do and starts it; afterwards, what came of it.
class RunCard : public Box {
public:
    explicit RunCard(ToolState& state);

private:
    QWidget* plan();
    QWidget* result();
    void run();
    /// Says how the screen's job came out, and goes to what follows a finished one.
    void tellHowItEnded();

    ToolState& m_state;
    Label* m_message = nullptr;
    Label* m_saved = nullptr;
    Button* m_reveal = nullptr;
    bool m_wasBusy = false;
};

} // namespace parvalo
