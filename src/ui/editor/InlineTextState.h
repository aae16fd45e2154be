#pragma once

#include "model/Recipe.h"
#include "ui/kit/Background.h"

#include <QObject>

namespace parvalo {

/// A workflow run on pasted text, without widgets. It writes no files and leaves no history.
class InlineTextState : public QObject {
    Q_OBJECT

public:
    explicit InlineTextState(QString draft);

    /// Null while the editor takes files instead. Other steps, like other input, drop the result and may run at once.
    void setRecipe(const Recipe* current);
    void setInput(const QString& text);
    void paste();
    void copyResult();
    void process();
    void reset();

    bool running() const { return m_run.isRunning(); }
    bool canRun() const;
    /// Whether it is a one-step conversion of a text short enough to follow the typing.
    bool runsByItself() const;

    std::optional<Recipe> recipe;
    QString input;
    std::optional<QString> result;
    std::optional<QString> problem;
    bool copied = false;

Q_SIGNALS:
    void changed();

private:
    void restart();
    void startAfter(std::chrono::milliseconds delay);

    Background m_run;
};

} // namespace parvalo
