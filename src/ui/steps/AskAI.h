#pragma once

#include "planning/AITools.h"
#include "ui/kit/Background.h"
#include "ui/kit/Button.h"

#include <QPointer>

namespace parvalo {

class Label;
class Popover;

/// A button whose popover has a model fill in a parameter from a description. It is hidden while no model can be asked.
/// An answer is applied even when the popover has been closed, but not once the button is gone.
class AskAI : public Button {
public:
    static AskAI* forPattern(const QString& placeholder, std::function<void(const QString&)> apply);
    static AskAI* forColumn(const QStringList& headers, std::function<void(qint64)> apply);

private:
    /// Asks, off the interface thread, and returns what to do with the answer.
    using Run = std::function<Action(const QString& description)>;

    AskAI(AITools::Question question, const QString& prompt, const QString& placeholder, Run run);

    void open();
    void go();
    void refresh();

    AITools::Question m_question;
    QString m_prompt;
    QString m_placeholder;
    Run m_run;
    QString m_text;
    QString m_problem;
    Background m_asking;

    QPointer<Popover> m_popover;
    // In the popover.
    Label* m_problemLine = nullptr;
    Label* m_caption = nullptr;
    Button* m_go = nullptr;
};

} // namespace parvalo
