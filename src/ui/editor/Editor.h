#pragma once

#include "ui/editor/EditorState.h"
#include "ui/kit/Sheet.h"
#include "ui/shared/Home.h"

namespace parvalo {

class Box;
class Button;
class FilePane;
class InlineTextPane;
class Label;
class ProgressRow;
class Segmented;
class StepsColumn;
class TextField;

/// The sheet in which one workflow is edited, given files or text, previewed, run and saved.
class Editor : public Sheet {
public:
    /// `save` throws a Problem when the workflow couldn't be stored.
    Editor(const Home::Editing& opening, std::function<void(const Recipe&)> save);
    /// One that saves through the home window, and keeps hand-offs waiting while it works.
    static Editor* forHome(Home& home, const Home::Editing& opening);

    const EditorState& state() const { return m_state; }

private:
    Box* makeHeader();
    Box* makeAILine();
    Box* makeMainRow(const QString& draft);
    Box* makeBanner();
    Box* makeBottomBar(bool existing);

    void share();
    void saveAs(const QUuid& id);
    void askForDestination();
    void refresh();
    void refreshBottom();
    /// Says how a run or a preview that was asked for came out, and goes to what follows a finished run.
    void tellHowWorkEnded();

    EditorState m_state;
    std::function<void(const Recipe&)> m_save;

    Box* m_header = nullptr;
    TextField* m_title = nullptr;
    Button* m_share = nullptr;
    Box* m_aiLine = nullptr;
    Label* m_aiText = nullptr;
    Button* m_setUpAI = nullptr;
    Box* m_mainRow = nullptr;
    StepsColumn* m_steps = nullptr;
    Segmented* m_inputSwitch = nullptr;
    InlineTextPane* m_textPane = nullptr;
    FilePane* m_filePane = nullptr;
    Label* m_message = nullptr;
    Box* m_banner = nullptr;
    Label* m_exported = nullptr;
    Button* m_reveal = nullptr;
    ProgressRow* m_progress = nullptr;
    Box* m_bottomBar = nullptr;
    Button* m_update = nullptr;
    Button* m_saveAsNew = nullptr;
    Button* m_previewToggle = nullptr;
    Button* m_run = nullptr;
    bool m_wasBusy = false;
};

} // namespace parvalo
