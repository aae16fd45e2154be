#pragma once

#include "planning/Provider.h"
#include "ui/editor/StepHistory.h"
#include "ui/kit/Background.h"
#include "ui/steps/Sample.h"

#include <QObject>

namespace parvalo {

namespace Recipes {
/// Whether it is quick and harmless enough to be previewed after every edit.
bool livePreview(const Recipe& recipe);
} // namespace Recipes

/// The workflow editor without its widgets. The views read the fields; only the actions write them.
class EditorState : public QObject {
    Q_OBJECT

public:
    enum class Work { run, preview };

    EditorState(Recipe opened, QStringList chosenFiles);

    /// Why the workflow can't be saved, previewed or run.
    std::optional<QString> issue() const;
    /// A run, a preview that was asked for, or a refinement is under way.
    bool busy() const { return m_work.isRunning(); }
    /// An automatic preview is waiting or being made.
    bool refreshing() const { return m_refresh.isRunning(); }
    /// Pasted text stands in for the files.
    bool takesText() const;
    bool canStart() const { return !busy() && !files.isEmpty() && !issue(); }
    bool canRun() const;
    /// The first file of the workflow's kind, for the steps' pickers. Empty when there is none.
    QString sampleFile() const;

    // The workflow.
    void setTitle(const QString& title);
    void setNumber(const QUuid& step, qint64 number);
    void setValue(const QUuid& step, const QString& value);
    void insert(Op op);
    void removeStep(const QUuid& step);
    void shift(const QUuid& step, int offset);
    /// Puts the step whose id is the payload in the place of the target. Answers whether it did.
    bool relocate(const QString& payload, const QUuid& target);
    void undo();
    void redo();
    void setChange(const QString& words);
    /// Applies the words in `change`.
    void revise();
    /// Writes the workflow, and nothing else, as JSON.
    void exportTo(const QString& path);

    // The input.
    void setTyping(bool on);
    void add(const QStringList& paths);
    void removeFile(const QString& path);
    void moveFileUp(qsizetype position);
    void clearFiles();
    void setPassword(const QString& text);
    void setConfirm(const QString& text);

    // Running and previewing.
    /// It may first want consent or a destination. A preview is of `selected`, else of the selection or the first file.
    void start(Work work, const QString& selected = {});
    void runInto(const QString& destination);
    void togglePreview();
    void cancelWork();
    /// The sheet is closing.
    void close() { m_refresh.cancel(); }
    void setMessage(const QString& text);

    Recipe recipe;
    QStringList files;
    bool typing;
    QString password;
    QString confirm;
    QString change; ///< The words in the refine box.
    QString message;
    qsizetype progress = 0;
    QString status;
    std::shared_ptr<const Sample> preview;
    QString selection; ///< The file that the preview shows.
    QString output;    ///< The results folder of the last run.
    StepHistory edits;

Q_SIGNALS:
    void changed();
    /// Call start() again once the person has allowed it.
    void consentWanted(parvalo::Provider::Case provider, parvalo::EditorState::Work work);
    /// Answer with runInto().
    void destinationWanted();

private:
    qsizetype positionOf(const QUuid& step) const;
    void editStep(const QUuid& step, const std::function<void(Step&)>& edit);
    void setSteps(const QList<Step>& steps);
    void showSteps(const QList<Step>& steps);
    void setFiles(const QStringList& paths);

    void begin(Work work, const QString& firstStatus);
    void renderPreview();
    void finishRun(const QString& folder);
    void reset(bool keepingPreview);
    void updatePreview();

    Background m_work;
    Background m_refresh;
    bool m_cancelling = false;
    bool m_wantsPreview = false;
    bool m_hidden = false;
};

} // namespace parvalo
