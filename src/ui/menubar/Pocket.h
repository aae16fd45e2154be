#pragma once

#include "files/Intake.h"
#include "model/Recipe.h"
#include "model/Utility.h"
#include "ui/kit/Background.h"

#include <QObject>

class QWidget;

namespace parvalo {

/// The state of the menu-bar popover, without widgets. It lasts while the popover is closed. Only the actions write
/// the fields.
class Pocket : public QObject {
    Q_OBJECT

public:
    /// What is listed, from top to bottom.
    struct Lists {
        QList<Utility> starredTools;
        QList<Recipe> starredWorkflows;
        QList<Utility> matchingTools;
        QList<Recipe> choices;
    };

    Pocket();

    Lists lists() const;
    /// Of the choices.
    QString heading() const;
    /// The chosen kind again, or none, means all kinds.
    void toggleKind(std::optional<Job> kind);
    void setSearch(const QString& text);

    /// Checks them in the background, and makes them the popover's files.
    void take(const QList<QUrl>& urls);
    /// The same for files from a panel over that widget.
    void choose(QWidget* owner);
    void clearFiles();

    /// Opens it in the editor, with the popover's files.
    void openMain(const Recipe& recipe) const;
    /// It needs a password or consent, which only the editor asks for.
    static bool needsEditor(const Recipe& recipe);
    bool canRun() const { return !running && !m_loading.isRunning(); }
    /// Without files it asks for some, in a panel over that widget.
    void run(const Recipe& recipe, QWidget* owner);
    void cancel() { m_work.stop(); }

    Intake intake;
    std::optional<Job> job;
    QString search;
    std::optional<QString> running; ///< How far the run is.
    std::optional<QString> done;    ///< The results folder of the last run.
    QString message;

Q_SIGNALS:
    /// The files or the lists.
    void changed();
    /// `running`, `done`, `message` or canRun().
    void statusChanged();

private:
    void load(const QList<QUrl>& urls, std::function<void()> then);
    void ask(QWidget* owner, std::function<void()> then);
    void setIntake(Intake files, const QString& warning);
    void start(const Recipe& recipe);
    void setRunning(const std::optional<QString>& progress);
    void succeed(const QString& folder);
    void fail(const QString& reason);

    Background m_loading;
    Background m_work;
};

} // namespace parvalo
