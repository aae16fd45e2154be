/*
 * Offers workflows to other programs as D-Bus methods. The four methods that run something pass a
 * closure to replyLater(), which returns at once and sends the real reply from a background Task;
 * the three queries answer within the call. m_runs owns the tasks in progress, and each removes
 * itself when it ends. The stream operators define how the two struct types travel, so their field
 * order is part of the interface that callers rely on.
 */
#include "entry/AppShortcuts.h"

#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Task.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace parvalo {
namespace {

const QString errorName = u"local.dorvale.Parvalo.Problem"_s;

void writePair(QDBusArgument& argument, const auto& first, const auto& second)
{
    // Both types travel as a structure of two fields. readPair() must read them in the same order.
    argument.beginStructure();
    argument << first << second;
    argument.endStructure();
}

void readPair(const QDBusArgument& argument, auto& first, auto& second)
{
    argument.beginStructure();
    argument >> first >> second;
    argument.endStructure();
}

QList<IntentFile> filesAt(const QStringList& paths)
{
    QList<IntentFile> files;
    for (const QString& path : paths) {
        // Our working folder isn't the caller's, so a relative path would name some other file.
        if (!path.startsWith(u'/'))
            throw Problem(u"“%1” isn’t an absolute path."_s.arg(path));
        // Only the name and the path are filled in, not the content.
        files.append({.name = Path::name(path), .path = path});
    }
    return files;
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const WorkflowEntity& entity)
{
    writePair(argument, entity.id, entity.summary);
    return argument;
}

// NOLINTBEGIN(bugprone-return-const-ref-from-parameter): Qt asks for this signature.
const QDBusArgument& operator>>(const QDBusArgument& argument, WorkflowEntity& entity)
{
    readPair(argument, entity.id, entity.summary);
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const IntentFile& file)
{
    // The path isn't sent, so a file that arrives over the bus has just a name and its content.
    writePair(argument, file.name, file.data);
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, IntentFile& file)
{
    readPair(argument, file.name, file.data);
    return argument;
}
// NOLINTEND(bugprone-return-const-ref-from-parameter)

AppShortcuts::AppShortcuts()
{
    // Types are registered before the object, because QtDBus can only offer slots whose types it
    // can marshal. The lists need their own registration besides their elements.
    qDBusRegisterMetaType<WorkflowEntity>();
    qDBusRegisterMetaType<QList<WorkflowEntity>>();
    qDBusRegisterMetaType<IntentFile>();
    qDBusRegisterMetaType<QList<IntentFile>>();
    QDBusConnection::sessionBus().registerObject(objectPath.toString(), this, QDBusConnection::ExportAllSlots);
}

// Here Task is complete, which destroying m_runs requires.
AppShortcuts::~AppShortcuts() = default;

QStringList AppShortcuts::RunWorkflow(const QString& workflow, const QStringList& files)
{
    // The closure copies the arguments, which are gone once the slot returns. filesAt() runs
    // inside it, so a relative path reaches the caller as an error reply.
    return replyLater([=] { return RunWorkflowIntent::perform(workflow, filesAt(files)); });
}

QStringList AppShortcuts::RunWorkflowOnData(const QString& workflow, const QList<IntentFile>& files)
{
    return replyLater([=] { return RunWorkflowIntent::perform(workflow, files); });
}

QStringList AppShortcuts::BuildAndRunWorkflow(const QString& description, const QStringList& files)
{
    return replyLater([=] { return DescribeWorkflowIntent::perform(description, filesAt(files)); });
}

QStringList AppShortcuts::BuildAndRunWorkflowOnData(const QString& description, const QList<IntentFile>& files)
{
    return replyLater([=] { return DescribeWorkflowIntent::perform(description, files); });
}

QList<WorkflowEntity> AppShortcuts::WorkflowsNamed(const QStringList& titles)
{
    return WorkflowQuery::entities(titles);
}

QList<WorkflowEntity> AppShortcuts::WorkflowsMatching(const QString& text)
{
    return WorkflowQuery::entitiesMatching(text);
}

QList<WorkflowEntity> AppShortcuts::SuggestedWorkflows()
{
    return WorkflowQuery::suggestedEntities();
}

QStringList AppShortcuts::replyLater(std::function<QStringList()> work)
{
    // Tells QtDBus not to send the slot's return value, so the empty list at the end never reaches
    // the caller.
    setDelayedReply(true);
    // message() and connection() are valid only during the call, so both are copied for the task's
    // thread.
    const auto answer = [work = std::move(work), call = message(), bus = connection()] {
        try {
            bus.send(call.createReply(work()));
        } catch (const std::exception& error) {
            // Without a reply of some kind the caller would wait until its timeout.
            bus.send(call.createErrorReply(errorName, describe(error)));
        }
    };
    // An empty slot is added first, so that the completion callback can hold its position. List
    // iterators stay valid while other runs are added or erased.
    const auto run = m_runs.emplace(m_runs.end());
    *run = std::make_unique<Task>(answer, this, [this, run] { m_runs.erase(run); });
    return {};
}

} // namespace parvalo
