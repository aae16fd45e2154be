#pragma once

#include "ui/editor/InlineTextState.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Label;
class TextEditor;

/// The editor's right side while it takes pasted text: the input, the result and the button that runs.
class InlineTextPane : public Box {
public:
    InlineTextPane(Job job, const QString& draft);

    /// Null hides the pane, which keeps its input.
    void setRecipe(const Recipe* recipe);
    void focusInput();

private:
    void paste();
    void run();
    void refresh();

    InlineTextState m_state;
    Button* m_clear;
    TextEditor* m_input;
    Button* m_copy;
    TextEditor* m_result;
    Label* m_notice;
    Label* m_footer;
    Button* m_cancel;
    Button* m_run;
};

} // namespace parvalo
