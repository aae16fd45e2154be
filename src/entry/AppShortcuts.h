#pragma once

#include "entry/Intents.h"

#include <QDBusContext>
#include <QObject>

#include <list>

namespace parvalo {

class Task;

/// The actions and the workflow query as methods on the session bus. Runs go on in the background.
class AppShortcuts : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "local.dorvale.Parvalo.Shortcuts")

public:
    static constexpr QStringView objectPath = u"/local/dorvale/Parvalo/Shortcuts";

    /// Offers the methods for as long as it lives. Destroying it cancels the runs and waits for them.
    AppShortcuts();
    ~AppShortcuts() override;

public Q_SLOTS:
    // Files are absolute paths, or for the ...OnData methods pairs of a name and the content.
    QStringList RunWorkflow(const QString& workflow, const QStringList& files);
    QStringList RunWorkflowOnData(const QString& workflow, const QList<parvalo::IntentFile>& files);
    QStringList BuildAndRunWorkflow(const QString& description, const QStringList& files);
    QStringList BuildAndRunWorkflowOnData(const QString& description, const QList<parvalo::IntentFile>& files);

    QList<parvalo::WorkflowEntity> WorkflowsNamed(const QStringList& titles);
    QList<parvalo::WorkflowEntity> WorkflowsMatching(const QString& text);
    QList<parvalo::WorkflowEntity> SuggestedWorkflows();

private:
    QStringList replyLater(std::function<QStringList()> work);

    std::list<std::unique_ptr<Task>> m_runs;
};

} // namespace parvalo
