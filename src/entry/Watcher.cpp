#include "entry/Watcher.h"

#include "engine/Engine.h"
#include "engine/Notify.h"
#include "entry/Cli.h"
#include "model/Brand.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Dates.h"
#include "platform/base/FileLock.h"
#include "platform/base/Files.h"
#include "platform/base/FolderWatch.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Settings.h"
#include "platform/base/Task.h"
#include "platform/base/UserDefaults.h"
#include "platform/base/Uuid.h"

namespace parvalo {
namespace {

constexpr qsizetype logLength = 30;
constexpr qsizetype keysKept = 5000;

/// What became of the files of one scan.
struct Outcome {
    QString folder; ///< Empty when no file has a result.
    qsizetype count = 0;
    QStringList failures;
};

Setting<QStringList> takenFiles(const WatchRule& rule)
{
    return Settings::watchSeen(Uuid::text(rule.id));
}

/// The keys of the files whose run has not ended. Were the process killed meanwhile, the next start takes them again.
Setting<QStringList> runningFiles(const WatchRule& rule)
{
    return Settings::watchRunning(Uuid::text(rule.id));
}

void mark(const WatchRule& rule, const QSet<QString>& keys)
{
    QSet<QString> taken = Watcher::seen(rule) + keys;
    // Forgetting a file that is still there would run it again, so the list may stay longer than the limit.
    if (taken.size() > keysKept)
        taken.intersect(WatchScan::current(rule) + keys);
    takenFiles(rule).save(taken.values());
}

/// So that the next scan takes these files again.
void forget(const WatchRule& rule, const QSet<QString>& keys)
{
    // A rule removed meanwhile gets no list again.
    if (takenFiles(rule).stored())
        takenFiles(rule).set((Watcher::seen(rule) - keys).values());
}

QString resultsFolder(const WatchRule& rule)
{
    return Path::join(rule.path, Brand::name() + u" Results"_s);
}

/// A link of that name, which anyone who can write to the watched folder may put there, would send the copies of
/// the person's files wherever it points.
void createResultsFolder(const QString& folder)
{
    Files::createFolders(folder);
    if (Files::info(folder).type != Files::Info::Type::folder)
        throw Problem(u"“%1” isn’t a folder, so no results were put in it."_s.arg(Path::name(folder)));
}

/// Runs the files, and when one of them fails, the others again without it: one file renamed, removed or broken
/// during a batch costs the others neither their results nor a second copy of them.
void runTheGoodOnes(Outcome& outcome, const Recipe& recipe, QStringList files, const QSet<QString>& keys,
                    const QString& results)
{
    while (!files.isEmpty()) {
        qsizetype reached = -1;
        try {
            outcome.folder =
                Engine::run(recipe, files, results, {}, [&](qsizetype index, const QString&) { reached = index; });
            outcome.count = files.size();
            return;
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception& error) {
            outcome.failures.append(describe(error));
            const qsizetype tried = files.size();
            if (reached < 0)
                return; // It failed before any file, and would again.
            if (reached < files.size())
                files.removeAt(reached);
            // One that changed since it was taken is taken again by its new key, if it is still there.
            files.removeIf(
                [&](const QString& file) { return !keys.contains(WatchScan::key(file).value_or(QString())); });
            if (files.size() == tried)
                return; // A step after the last file failed, and would fail again on the same files.
        }
    }
}

Outcome outcomeOf(const WatchRule& rule, const Recipe& recipe, const QStringList& files, const QSet<QString>& keys)
{
    Outcome outcome;
    try {
        const QString results = resultsFolder(rule);
        createResultsFolder(results);
        runTheGoodOnes(outcome, recipe, files, keys, results);
    } catch (const Cancelled& cancelled) {
        // Only quitting cancels a run. Its files have no results, so the next start takes them again.
        forget(rule, keys);
        runningFiles(rule).remove();
        return {.failures = {describe(cancelled)}};
    } catch (const std::exception& error) {
        outcome.failures.append(describe(error));
    }
    runningFiles(rule).remove();
    return outcome;
}

QSet<QString> keysOf(const QStringList& files)
{
    QSet<QString> keys;
    for (const QString& file : files) {
        if (const auto key = WatchScan::key(file))
            keys.insert(*key);
    }
    return keys;
}

std::optional<FileLock> takeOwnersLock()
{
    const QString folder = Path::parent(UserDefaults::standard().path());
    try {
        Files::createFolders(folder);
    } catch (const Problem&) {
        // Then no lock can be shared, and nothing is taken from anyone.
    }
    return FileLock::tryTake(Path::join(folder, u"watching.lock"_s));
}

} // namespace

Watcher::Watcher(Timing timing)
    : m_timing(timing)
    , m_rules(WatchRule::decode(Settings::watchRules.value()))
{
    m_rescan.callOnTimeout([this] {
        if (!m_owner)
            return start();
        for (const WatchRule& rule : std::as_const(m_rules))
            soon(rule.id);
    });
    Settings::watchRules.observe(this, [this] { followStoredRules(); });
}

Watcher::~Watcher() = default;

void Watcher::followStoredRules()
{
    // Settings that can't be read for a moment hold no rules, but the rules are still there.
    const auto stored = Settings::watchRules.stored();
    if (!stored)
        return;
    QList<WatchRule> rules = WatchRule::decode(*stored);
    if (rules == m_rules)
        return;
    m_rules = std::move(rules);
    start();
    Q_EMIT changed();
}

Watcher& Watcher::shared()
{
    static auto* const watcher = new Watcher(Timing{});
    return *watcher;
}

void Watcher::start()
{
    m_sources.clear();
    m_rescan.stop();
    if (!takeOwnership())
        return;
    for (const WatchRule& rule : std::as_const(m_rules)) {
        if (!rule.enabled)
            continue;
        m_rescan.start(m_timing.rescan);
        auto source = FolderWatch::open(rule.path, [this, id = rule.id] { soon(id); });
        // A folder that can't be watched although it is there is still served by the rescans.
        if (!Files::isFolder(rule.path)) {
            note(u"Can't watch %1: the folder is missing."_s.arg(Path::name(rule.path)));
            continue;
        }
        if (source)
            m_sources.emplace(rule.id, std::move(source));
        soon(rule.id);
    }
    takeBackKilledRuns();
    removeAbandonedRuns();
}

bool Watcher::takeOwnership()
{
    if (!m_owner)
        m_owner = takeOwnersLock();
    if (m_owner) {
        m_waitingForOwner = false;
        return true;
    }
    // Two sessions of one person would each run every file. The rescans try again, to take over when it quits.
    if (std::ranges::any_of(m_rules, &WatchRule::enabled))
        m_rescan.start(m_timing.rescan);
    if (!std::exchange(m_waitingForOwner, true))
        note(u"%1 in another session runs the watched folders. This one takes them over when it quits."_s.arg(
            Brand::name()));
    return false;
}

void Watcher::takeBackKilledRuns()
{
    for (const WatchRule& rule : std::as_const(m_rules)) {
        const QStringList running = runningFiles(rule).value();
        if (running.isEmpty() || isBusy(rule.id))
            continue;
        try {
            forget(rule, {running.begin(), running.end()});
            runningFiles(rule).remove();
        } catch (const Problem& problem) {
            note(problem.errorDescription);
        }
    }
}

void Watcher::shutDown()
{
    m_rescan.stop();
    m_sources.clear();
    m_pendingScans.clear();
    m_runs.clear();
    m_cleaning.reset();
    m_owner.reset();
}

void Watcher::add(const QString& folder, const QString& workflow, bool includeExisting)
{
    store([&] {
        const WatchRule rule{QUuid::createUuid(), folder, workflow};
        if (!includeExisting)
            mark(rule, WatchScan::current(rule));
        m_rules.append(rule);
    });
}

void Watcher::save(const WatchRule& rule)
{
    store([&] {
        std::ranges::replace_if(
            m_rules, [&](const QUuid& id) { return id == rule.id; }, rule, &WatchRule::id);
    });
}

void Watcher::remove(const WatchRule& rule)
{
    store([this, rule] {
        takenFiles(rule).remove();
        runningFiles(rule).remove();
        m_rules.removeIf([&](const WatchRule& each) { return each.id == rule.id; });
    });
}

QSet<QString> Watcher::seen(const WatchRule& rule)
{
    const QStringList keys = takenFiles(rule).value();
    return {keys.begin(), keys.end()};
}

void Watcher::store(const std::function<void()>& change)
{
    try {
        change();
        Settings::watchRules.save(WatchRule::encode(m_rules));
    } catch (const Problem& problem) {
        note(problem.errorDescription);
    }
    start();
    Q_EMIT changed();
}

void Watcher::removeAbandonedRuns()
{
    // One under way sees to the folders it was given; a rule added since sees to its own at its first run.
    if (m_cleaning)
        return;
    QStringList folders;
    for (const WatchRule& rule : std::as_const(m_rules)) {
        if (rule.enabled)
            folders.append(resultsFolder(rule));
    }
    if (folders.isEmpty())
        return;
    // Removing a large staging folder takes a while.
    const auto removeAll = [folders] {
        for (const QString& folder : folders)
            Engine::removeAbandoned(folder);
    };
    m_cleaning = std::make_unique<Task>(removeAll, this, [this] { m_cleaning.reset(); });
}

void Watcher::note(const QString& text)
{
    m_log.prepend(Dates::localised(QDateTime::currentDateTime(), u"jm") + u"  "_s + text);
    m_log = m_log.mid(0, logLength);
    Q_EMIT changed();
}

void Watcher::soon(const QUuid& id)
{
    const auto [scheduled, isNew] = m_pendingScans.try_emplace(id);
    QTimer& timer = scheduled->second;
    if (isNew) {
        timer.setSingleShot(true);
        timer.callOnTimeout([this, id] { scan(id); });
    }
    timer.start(m_timing.debounce);
}

void Watcher::scan(const QUuid& id)
{
    const auto found = std::ranges::find(std::as_const(m_rules), id, &WatchRule::id);
    if (found == m_rules.cend() || !found->enabled || isBusy(id) || !m_owner)
        return;
    const WatchRule& rule = *found;
    // By the whole title that the picker set: after a rename, a looser match could run another workflow unseen.
    const auto recipe = Cli::titled(rule.workflow, Cli::workflows());
    if (!recipe)
        return note(
            u"“%1” for %2 no longer exists. Choose another workflow."_s.arg(rule.workflow, Path::name(rule.path)));

    QStringList files = WatchScan::pending(rule, *recipe, seen(rule), m_timing.settle, QDateTime::currentDateTime());
    if (const auto source = m_sources.find(id); source != m_sources.end())
        files.removeIf([&](const QString& file) { return source->second->isBeingWritten(Path::name(file)); });
    if (!files.isEmpty())
        run(rule, *recipe, files);
}

void Watcher::run(const WatchRule& rule, const Recipe& recipe, const QStringList& files)
{
    const QString folderName = Path::name(rule.path);
    const QSet<QString> keys = keysOf(files);
    try {
        runningFiles(rule).save(keys.values());
        mark(rule, keys);
    } catch (const Problem& problem) {
        // Files that can't be remembered would run again at every scan.
        return note(u"%1: %2"_s.arg(folderName, problem.errorDescription));
    }

    const auto outcome = std::make_shared<Outcome>();
    const auto report = [=, this] {
        m_runs.erase(rule.id);
        for (const QString& failure : std::as_const(outcome->failures))
            note(u"%1: %2"_s.arg(folderName, failure));
        if (!outcome->folder.isEmpty()) {
            const QString count = Numbers::counted(outcome->count, u"file");
            note(u"%1: %2 with %3"_s.arg(folderName, count, recipe.title));
            Notify::post(u"%1: %2 done"_s.arg(folderName, count), recipe.title + u". Click to show them."_s,
                         outcome->folder);
        }
        if (!outcome->failures.isEmpty())
            Notify::post(u"%1: %2 couldn't finish"_s.arg(folderName, recipe.title), outcome->failures.join(u'\n'));
    };
    m_runs[rule.id] = std::make_unique<Task>([=] { *outcome = outcomeOf(rule, recipe, files, keys); }, this, report);
    Q_EMIT changed();
}

} // namespace parvalo
