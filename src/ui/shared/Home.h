#pragma once

#include "planning/Glance.h"
#include "ui/kit/Background.h"
#include "ui/shared/SearchHits.h"

#include <QObject>

namespace parvalo {

class Launcher;

/// The categories that aren't a kind of file. A kind's category is its title.
namespace Category {
inline const QString all = u"All"_s;
inline const QString developer = u"Developer"_s;
inline const QString capture = u"Capture"_s;
inline const QString ai = u"AI"_s;
inline const QString saved = u"Saved"_s;
} // namespace Category

/// The state of the home window and all that can be done there, without widgets. The boards and pages read its fields
/// and call its actions; only the actions write the fields.
class Home : public QObject {
    Q_OBJECT

public:
    /// What the editor starts with.
    struct Editing {
        Recipe recipe;
        bool existing; ///< It is among the saved workflows.
        QStringList files;
        QString draft;
        std::optional<QString> note;
        QUuid session = QUuid::createUuid(); ///< Tells one opening of the editor from the next.
    };

    explicit Home(Launcher& launcher);
    /// With the shared hand-off store.
    Home();

    // What is shown.
    /// Also ends the search and browsing.
    void showCategory(const QString& title);
    void setSearch(const QString& text);
    void setBrowsing(bool on);
    void setBrowseKind(BrowseKind kind);
    void setError(const QString& message);

    /// The home board stands in for the lists.
    bool shelved() const;
    bool showsUtilities() const;
    QList<Recipe> saved() const;
    /// The workflows of the category that suit the search and the files, the likeliest first.
    QList<Recipe> list() const;

    // The chosen files.
    /// Checks them in the background, and replaces the batch unless none can be used.
    void intake(const QList<QUrl>& urls);
    void intake(const QStringList& paths);
    /// The same for files that come from elsewhere, which also end browsing.
    void take(const QStringList& paths);
    bool isLoading() const { return m_loading.isRunning(); }
    /// Narrows the batch to one kind, or to none.
    void chooseGroup(std::optional<Job> kind);
    void clearFiles();

    // Opening things. Each notes what it opens among the recents.
    /// In the editor, unless it doesn't suit the files.
    void present(const Recipe& recipe);
    /// What a workflow's row or featured tile does: it is noted even when it doesn't suit the files.
    void openWorkflow(const Recipe& recipe);
    /// Without files it gets the chosen ones.
    void openScreen(ToolScreen tool, const QStringList& files = {});
    void openUtility(Utility utility);
    /// The same, leaving the recents as they are.
    void showUtility(Utility utility);
    void annotate(const QString& picture);
    void showHistory();

    // Workflows.
    QList<Job> newWorkflowKinds() const;
    void newWorkflow(Job job);
    void importFile(const QString& path);
    void importPasted(const QString& text);
    /// Puts it first among the saved ones, in place of its earlier self.
    void save(const Recipe& recipe);
    void removeSaved(const QUuid& id);

    // The describe box.
    void setPrompt(const QString& text);
    /// What the rules make of the prompt. Nothing while it is too short to say.
    std::optional<Glance> glance() const;
    void plan();
    bool busy() const { return m_planning.isRunning(); }

    // For the window and its sheets.
    /// Each time that the window comes up.
    void appear();
    /// While it is, hand-offs wait for the editor to close.
    void setEditorWorking(bool working) { m_editorWorking = working; }
    /// A tool screen's "Add steps…": opens the editor once the screen has closed.
    void editFromScreen(const Recipe& recipe, const QStringList& files);
    void editorClosed();
    void screenClosed();
    void utilityClosed();
    void annotatorClosed();
    void historyClosed();

    Intake batch;
    QString filter = Category::all;
    QString search;
    QString prompt;
    QString error;
    bool browsing = false;
    BrowseKind browseKind = BrowseKind::everything;

    // Each is set while its sheet is up.
    std::optional<Editing> active;
    std::optional<ToolScreen> screen;
    QStringList handed; ///< The files of that screen.
    std::optional<Utility> developer;
    std::optional<QString> annotating;
    bool history = false;

Q_SIGNALS:
    /// Also when the saved workflows, the favourites or "ai.visible" change.
    void changed();

private:
    QStringList chosenFiles() const;
    void edit(const Recipe& recipe, const std::optional<QString>& text = {}, const std::optional<QString>& note = {});
    void importData(const QByteArray& json);
    /// At once, for files that come with a workflow.
    void replaceBatch(const QStringList& files);
    void record(const std::function<void(QList<Recipe>&)>& change);
    void takeRequest();
    void takePlace();
    void takeFiles();

    Launcher& m_launcher;
    Background m_loading;
    Background m_planning;
    bool m_editorWorking = false;
    QUuid m_draftShown; ///< The session of the editor that shows a draft from a link.
};

} // namespace parvalo
