#pragma once

#include "model/Recipe.h"
#include "ui/kit/Layout.h"
#include "ui/steps/StepControls.h"

namespace parvalo {

class NumberField;
class TextField;

/// The card of one step: what it does, the controls of its number and its text, and the ways to move and remove it.
class StepRow : public Box {
public:
    /// All that the row does, it asks of the editor.
    struct Actions {
        NumberAction setNumber;
        std::function<void(const QString&)> setValue;
        std::function<void(int offset)> move;
        Action remove;
        std::function<bool(const QString& payload)> drop; ///< Answers whether it was taken.
    };

    /// A row stays with its operation.
    StepRow(const Step& step, Job job, Actions actions);

    /// `sample` is the file that the pickers show; empty for none.
    void refresh(const Recipe& recipe, qsizetype index, const std::optional<QString>& fault, const QString& sample);
    /// Where the keyboard goes once the step beside it has been removed.
    void takeKeyboardAfterRemoval();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Item headerLine();
    Item numberLine();
    Item textLine();
    Item makeControl();
    bool sampleIs(Job kind) const;
    void choosePages();
    void chooseTime();
    void outline();

    Step m_step;
    Ink m_tint;
    Actions m_actions;
    QString m_sample;
    qint64 m_skipped = 0; ///< By the workflow's "Skip first".
    bool m_faulty = false;
    bool m_targeted = false;
    std::optional<QPoint> m_pressed;

    Label* m_position = nullptr;
    Label* m_detail = nullptr;
    Button* m_up = nullptr;
    Button* m_down = nullptr;
    Button* m_remove = nullptr;
    // Each only where the operation has a use for it.
    NumberField* m_number = nullptr;
    Box* m_controlRegion = nullptr;
    NumberControl* m_control = nullptr;
    TextField* m_text = nullptr;
    Button* m_choosePages = nullptr;
};

} // namespace parvalo
