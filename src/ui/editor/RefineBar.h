#pragma once

#include "model/Step.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class EditorState;
class TextField;
class Understanding;

/// Where a change to the workflow is typed in plain words, with suggestions or the reading of the words under it.
class RefineBar : public Box {
public:
    explicit RefineBar(EditorState& state);

    void refresh();

private:
    void suggest();
    void read();

    EditorState& m_state;
    TextField* m_field;
    Button* m_apply;
    Box* m_chips = new Box;
    Understanding* m_reading;
    /// What the suggestions were worked out for.
    std::optional<QList<Step>> m_suggestedFor;
};

} // namespace parvalo
