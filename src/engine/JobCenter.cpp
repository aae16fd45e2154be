/*
 * Runs queued jobs one after another on a background Task and keeps a list of entries that
 * describes them. add() puts a job in both m_entries and m_waiting, startNext() moves it into
 * m_running, and end() records the outcome and starts the next one. The two lists share the job's
 * id, and a waiting job has an entry for as long as it is queued. Only perform() runs on the job's
 * thread; it touches no member and sends progress back as calls queued to the interface thread.
 */
#include "engine/JobCenter.h"

#include "engine/ExportRecord.h"
#include "engine/Notify.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"
#include "platform/base/Task.h"
#include "platform/desktop/Workspace.h"

#include <algorithm>

namespace parvalo {
namespace {

using State = JobCenter::Entry::State;

constexpr int doneEntriesKept = 15;
const QString starting = u"Starting…"_s;

} // namespace

// Defined here because the header only declares Task, and destroying a unique_ptr needs the
// complete type.
JobCenter::JobCenter() = default;
JobCenter::~JobCenter() = default;

JobCenter& JobCenter::shared()
{
    // It is never deleted, so no destructor ends the jobs at exit. That is left to shutDown().
    static auto* const center = new JobCenter;
    return *center;
}

QUuid JobCenter::add(const QString& title, const QString& icon, qsizetype count, std::optional<Record> record,
                     Work work)
{
    const QUuid id = QUuid::createUuid();
    const QString progress = active().isEmpty() ? starting : u"Waiting for the job before it…"_s;
    m_entries.prepend({.id = id,
                       .title = title,
                       .icon = icon,
                       .count = count,
                       .progress = progress,
                       .started = QDateTime::currentDateTime()});
    // Entries run from newest to oldest, so the oldest finished ones go. Active entries aren't
    // counted: with 2 active and 16 done, only the sixteenth done entry is erased.
    int done = 0;
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
        entry = !entry->isActive() && ++done > doneEntriesKept ? m_entries.erase(entry) : entry + 1;

    m_waiting.push_back({id, std::move(record), std::move(work)});
    // Queued, so the job can't start before the caller has received its id.
    QMetaObject::invokeMethod(this, &JobCenter::startNext, Qt::QueuedConnection);
    announce();
    return id;
}

void JobCenter::cancel(const QUuid& id)
{
    Entry* entry = find(id);
    if (entry && entry->state == State::waiting) {
        entry->state = State::cancelled;
        entry->progress = u"Cancelled before it started."_s;
        // Without this, startNext() would still take the job and set its entry back to running.
        std::erase_if(m_waiting, [&](const Queued& job) { return job.id == id; });
    } else if (entry && entry->state == State::running) {
        // This only asks. The entry stays running until end() brings the outcome, which is
        // cancelled only if the work throws Cancelled.
        m_running->cancel();
    }
    announce();
}

void JobCenter::clearFinished()
{
    m_entries = active();
    announce();
}

void JobCenter::shutDown()
{
    // The queue is emptied first, so a startNext() call that is still pending finds nothing to
    // start. Late progress reports find no entry and are dropped.
    m_waiting.clear();
    m_running.reset();
    m_entries.clear();
    announce();
}

QList<JobCenter::Entry> JobCenter::active() const
{
    QList<Entry> entries = m_entries;
    entries.removeIf([](const Entry& entry) { return !entry.isActive(); });
    return entries;
}

std::optional<JobCenter::Entry> JobCenter::entry(const std::optional<QUuid>& id) const
{
    // No id becomes the null UUID, which no entry has, because add() creates a fresh one for each.
    const auto found = std::ranges::find(m_entries, id.value_or(QUuid()), &Entry::id);
    return found == m_entries.end() ? std::nullopt : std::optional(*found);
}

QString JobCenter::badge() const
{
    const auto running = std::ranges::find(m_entries, State::running, &Entry::state);
    if (running == m_entries.end())
        return {};
    const QString progress = u"%1/%2"_s.arg(running->done).arg(running->count);
    return m_waiting.empty() ? progress : progress + u" +%1"_s.arg(m_waiting.size());
}

JobCenter::Entry* JobCenter::find(const QUuid& id)
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found == m_entries.end() ? nullptr : &*found;
}

void JobCenter::startNext()
{
    // Calls may arrive while a job runs, since each add() queues one. end() calls again, so
    // returning here loses no job.
    if (m_running || m_waiting.empty())
        return;
    const Queued job = std::move(m_waiting.front());
    m_waiting.pop_front();
    // Never null: trimming and clearFinished() keep active entries, and cancel() and shutDown()
    // empty the queue along with them.
    Entry* entry = find(job.id);
    entry->state = State::running;
    entry->progress = starting;

    // Shared by both callbacks: the first fills it on the job's thread, the second reads it on
    // completion.
    const auto outcome = std::make_shared<Outcome>();
    m_running = std::make_unique<Task>([this, job, outcome] { *outcome = perform(job); }, this,
                                       [this, id = job.id, outcome] { end(id, *outcome); });
    announce();
}

/// On the job's thread.
JobCenter::Outcome JobCenter::perform(const Queued& job)
{
    try {
        const QStringList folders = job.work([this, id = job.id](qsizetype done, const QString& label) {
            // The lambda copies its values, because it runs later on the interface thread, when
            // the label may be gone.
            QMetaObject::invokeMethod(this, [=, this] { report(id, done, label); });
        });
        // Reached only when the work has returned, so cancelled and failed jobs leave no history.
        if (job.record)
            ExportRecord::add(job.record->title, job.record->job, job.record->inputs, folders);
        return {State::finished, u"Done"_s, folders};
    } catch (const Cancelled&) {
        return {State::cancelled, u"Cancelled. Nothing was saved."_s};
    } catch (const std::exception& error) {
        return {State::failed, describe(error)};
    }
}

void JobCenter::report(const QUuid& id, qsizetype done, const QString& label)
{
    Entry* entry = find(id);
    // A report may still be in the event queue when its job has ended, and mustn't overwrite the
    // final status line.
    if (!entry || entry->state != State::running)
        return;
    // Keeps the bar within its range: 12 done of 10 is shown as 10.
    entry->done = std::min(done, entry->count);
    entry->progress = u"%1 of %2 · %3"_s.arg(QString::number(entry->done), QString::number(entry->count), label);
    announce();
}

void JobCenter::end(const QUuid& id, const Outcome& outcome)
{
    Entry* entry = find(id);
    entry->state = outcome.state;
    entry->progress = outcome.text;
    entry->folders = outcome.folders;
    if (outcome.state == State::finished)
        entry->done = entry->count;
    // Only a finished outcome carries folders, so failed and cancelled jobs notify nobody.
    if (!outcome.folders.isEmpty())
        Notify::completed(entry->title, entry->count, outcome.folders.last(), entry->started);
    // Must come before startNext(), which does nothing while m_running is set.
    m_running.reset();
    // Slots of changed() may remove entries, so the pointer `entry` mustn't be used from here on.
    announce();
    startNext();
}

void JobCenter::announce()
{
    const auto running = std::ranges::find(m_entries, State::running, &Entry::state);
    if (running == m_entries.end())
        Workspace::hideDockProgress();
    else
        Workspace::showDockProgress(double(running->done) / std::max<double>(1, running->count), int(m_waiting.size()));
    Q_EMIT changed();
}

} // namespace parvalo
