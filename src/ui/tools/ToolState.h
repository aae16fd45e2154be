#pragma once

#include "engine/JobCenter.h"
#include "ui/tools/Outcome.h"
#include "ui/tools/Survey.h"

#include <QImage>
#include <QTimer>

class QUrl;

namespace parvalo {

/// What the tool screens come back to when they are opened again. None of it outlives the process.
namespace ToolMemory {

struct Run {
    QUuid id;
    QStringList inputs;
};

inline QMap<ToolScreen, QStringList> files;
inline QMap<ToolScreen, Run> jobs;

} // namespace ToolMemory

/// One tool screen without its widgets. The views read its fields and call its actions; only the actions write them.
class ToolState : public QObject {
    Q_OBJECT

public:
    using Group = std::pair<Job, QStringList>;
    using Change = std::function<void(ToolOptions&)>;

    /// With the handed files that suit it, or else those that it had last.
    ToolState(ToolScreen screen, const QStringList& handed, QObject* parent = nullptr);
    ~ToolState() override;

    /// Calls back now and after every change, for as long as the context lives.
    void observe(QObject* context, const std::function<void()>& refresh) const;
    /// The same for the file at that place in the list, while there is one.
    void observeFile(qsizetype index, QObject* context, const std::function<void(const QString&)>& refresh) const;

    // The files.
    void add(const QList<QUrl>& urls);
    void add(const QStringList& paths);
    void remove(const QString& file);
    void swap(qsizetype index, qsizetype other);
    void clear();
    FileFacts firstFacts() const { return survey.facts(files.value(0)); }

    // The choices.
    void change(const Change& apply);
    /// The same for a slider or a handle that is moving: the settings aren't written for every step of the way.
    void adjust(const Change& apply);
    void setPassword(const QString& text);
    void setSignature(const QImage& image);
    void setAnswer(const QString& field, const QString& answer);
    void clearAnswers();
    void setComparing(bool on);

    // The run.
    /// For the first group.
    Recipe recipe() const;
    /// The first reason why it can't run, other than having no files.
    std::optional<QString> issue() const;
    /// The screen's job while that waits or runs.
    std::optional<JobCenter::Entry> activeJob() const;
    bool canRun() const;
    /// Queues a job whose results go into that folder, if it can run.
    void run(const QString& destination);
    void cancel();

    const ToolScreen screen;
    QStringList files;
    QList<Group> groups; ///< In the order of the screen's kinds.
    ToolOptions options;
    QString password;
    QImage signature;                   ///< Null while there is none.
    QHash<QString, QString> formValues; ///< By the field's id.
    bool comparing = false;
    QString message;
    std::optional<Outcome> outcome;
    Survey survey;

Q_SIGNALS:
    void changed();

private:
    bool accepts(const QString& file) const;
    void setFiles(const QStringList& list);
    void storeOptions();
    JobCenter::Work work(const QString& destination) const;
    void reattach();
    void followJob();
    void show(const JobCenter::Entry& entry);

    std::optional<ToolMemory::Run> m_job; ///< Until it has ended.
    QTimer m_storing;
};

} // namespace parvalo
