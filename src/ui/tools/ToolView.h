#pragma once

#include "model/ToolScreen.h"
#include "ui/kit/Sheet.h"

namespace parvalo {

class Home;
class Stack;
class ToolState;
struct Recipe;

/// The sheet of one tool screen. Its job goes on when it is closed, and opening it again finds that job.
class ToolView : public Sheet {
public:
    /// Opens the screen's workflow and files in the editor. The sheet closes after it.
    using Edit = std::function<void(const Recipe&, const QStringList& files)>;

    ToolView(ToolScreen screen, const QStringList& files, Edit edit);
    ~ToolView() override;

    /// One whose "Add steps…" opens that home window's editor.
    static Sheet* forHome(Home& home, ToolScreen screen, const QStringList& files);

    ToolState& state() const { return m_state; }

private:
    Stack header();

    ToolState& m_state;
    Edit m_edit;
};

} // namespace parvalo
