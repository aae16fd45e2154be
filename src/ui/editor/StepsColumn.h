#pragma once

#include "model/Step.h"
#include "ui/kit/Layout.h"

#include <QPointer>

namespace parvalo {

class Button;
class EditorState;
class Label;
class RefineBar;
class ScrollView;
class StepPicker;
class TextField;

/// The editor's left side: the steps, the refine bar, the password of a protected PDF and a hint.
class StepsColumn : public Box {
public:
    explicit StepsColumn(EditorState& state);

    void refresh();

private:
    Item header();
    Box* makePasswords();
    QWidget* makeRow(const Step& step);
    void bindToHistory(Button* button, const QString& keys);
    void pickStep();
    void add(Op op);
    void removeStep(const QUuid& step);

    EditorState& m_state;
    Button* m_undo = nullptr;
    Button* m_redo = nullptr;
    Button* m_add = nullptr;
    QPointer<StepPicker> m_picker;
    KeyedRows* m_rows;
    ScrollView* m_list;
    RefineBar* m_refine;
    Box* m_passwords;
    TextField* m_password = nullptr;
    TextField* m_confirm = nullptr;
    Label* m_passwordNote = nullptr;
    Label* m_hint;
};

} // namespace parvalo
