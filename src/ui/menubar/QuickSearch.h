#pragma once

#include "ui/menubar/QuickChoice.h"
#include "ui/shared/Launcher.h"

namespace parvalo {

/// The state of one showing of the launcher, without widgets. Only the actions write the fields.
class QuickSearch : public QObject {
    Q_OBJECT

public:
    /// `hide` puts the launcher away before something is handed to the main window. It may be called after this has
    /// gone.
    explicit QuickSearch(std::function<void()> hide);

    /// A JSON document or a JWT becomes the pasted input instead.
    void setQuery(const QString& text);
    /// ⌘V: a short line joins the query, and anything else becomes the pasted input.
    void pasteClipboard();
    /// "Paste input": any text becomes the pasted input.
    void pasteInput();
    void clearInput();

    void moveSelection(int distance);
    void chooseSelected();
    void choose(QuickChoice choice);
    /// Back from a utility, to an empty search.
    void back();

    bool offersBuild() const;
    /// Plans a workflow from the query. It is handed over even if the launcher has closed by then.
    void build();

    std::optional<Utility> utility;
    QString query;
    QString seed; ///< The pasted input.
    qsizetype seedBytes = 0;
    QList<QuickChoice> choices;
    int selection = 0;
    QString error;

Q_SIGNALS:
    void changed();
    /// Comes before `changed`.
    void choicesChanged();

private:
    void setInput(const QString& words, const QString& pasted);
    void relist();
    void setError(const QString& message);
    void open(const Recipe& workflow);
    void place(const Launcher::Place& destination);

    std::function<void()> m_hide;
};

} // namespace parvalo
