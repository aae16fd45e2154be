#include "platform/base/UserDefaults.h"

#include "platform/base/FileLock.h"
#include "platform/base/Files.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Uuid.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QStandardPaths>

#include <chrono>
#include <thread>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace parvalo {
namespace {

/// Differs after every write, and is empty when there is no file.
QByteArray versionOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path), &status) != 0)
        return {};
    const qint64 marks[] = {qint64(status.st_ino), status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
    return {reinterpret_cast<const char*>(marks), sizeof marks};
}

/// Saved workflows, history and a signature come to a few megabytes, and a long history of long titles to tens.
/// Reading takes about five times the file's size in memory, so a file far beyond any real one would take gigabytes
/// for a run that needs one key.
constexpr qint64 largestFile = 256 * 1024 * 1024;
/// Another program may be rewriting the file in place, emptied first and then written in pieces with pauses between
/// them, as an editor that saves a large file or a script that writes it in halves does: what doesn't parse but
/// changed a moment ago may be whole a moment later. One that has been still that long is read as it is, after a
/// shorter wait that doesn't go by its times, which some file systems keep only to the second.
constexpr std::chrono::milliseconds stillness = 3s;
constexpr std::chrono::milliseconds longestWait = 10s;
constexpr std::chrono::milliseconds shortestWait = 100ms;
constexpr std::chrono::milliseconds rereadPause = 10ms;

/// Whether the file's content or permissions changed less than that long ago, as they keep doing while it's written.
bool changedWithin(const QString& path, std::chrono::milliseconds span)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path), &status) != 0)
        return false;
    const auto changed = std::chrono::seconds(status.st_ctim.tv_sec) + std::chrono::nanoseconds(status.st_ctim.tv_nsec);
    return std::chrono::system_clock::now().time_since_epoch() - changed < span;
}

bool isTooLarge(const QString& path)
{
    return Files::size(path) > largestFile;
}

std::optional<Json> readObject(const QString& path)
{
    if (isTooLarge(path))
        return {};
    try {
        // It may have grown since.
        const QByteArray bytes = Files::readStart(path, largestFile + 1);
        if (bytes.size() > largestFile)
            return {};
        Json values = Json::parse(bytes);
        return values.isObject() ? std::optional(std::move(values)) : std::nullopt;
    } catch (const Problem&) {
        return {};
    }
}

QStringList differingKeys(const Json& before, const Json& after)
{
    QStringList keys;
    for (const auto& [key, value] : after.members()) {
        if (before[key] != value)
            keys.append(key);
    }
    for (const auto& member : before.members()) {
        if (!after.find(member.key))
            keys.append(member.key);
    }
    return keys;
}

} // namespace

UserDefaults::UserDefaults(QString path)
    : m_path(std::move(path))
{
    reload();
    m_announced = m_values;
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* const defaults = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        auto* made = new UserDefaults(Path::join(folder, u"parvalo/settings.json"_s));
        if (const auto* application = QCoreApplication::instance())
            made->moveToThread(application->thread());
        return made;
    }();
    return *defaults;
}

Json UserDefaults::value(const QString& key)
{
    const std::lock_guard lock(m_mutex);
    if (versionOf(m_path) != m_version)
        reload();
    return m_values[key];
}

void UserDefaults::update(const QString& key, const std::function<Json(const Json&)>& change)
{
    bool wrote = false;
    QString setAside;
    {
        const std::lock_guard lock(m_mutex);
        Files::createFolders(Path::parent(m_path));
        // Keeps other processes from writing.
        const FileLock writing = FileLock::waitFor(m_path + u".lock"_s, m_path);
        reload();
        Json values = m_values;
        if (Json value = change(values[key]); value.isNull())
            values.remove(key);
        else
            values.set(key, std::move(value));

        if (values != m_values) {
            // What we can't read may still be someone's saved workflows.
            if (m_unreadable) {
                if (!m_tellSetAside)
                    throw Problem(u"“%1” can’t be read, so nothing was saved in it."_s.arg(Path::name(m_path)));
                setAside = m_path + u".unreadable-"_s + Uuid::fresh().first(8);
                Files::move(m_path, setAside);
            }
            Files::replacePrivately(m_path, (values.text({.pretty = true, .sortedKeys = true}) + u'\n').toUtf8());
            m_values = std::move(values);
            m_version = versionOf(m_path);
            m_unreadable = false;
            wrote = true;
        }
    }
    if (!setAside.isEmpty())
        m_tellSetAside(setAside);
    announceChanges(wrote ? key : QString());
}

void UserDefaults::setAsideUnreadable(std::function<void(const QString& keptAs)> told)
{
    const std::lock_guard lock(m_mutex);
    m_tellSetAside = std::move(told);
}

void UserDefaults::watchOtherProcesses()
{
    if (m_watcher)
        return;
    // Every write swaps the file for a new one, so it is the folder that is watched.
    m_watcher = new QFileSystemWatcher(this);
    try {
        Files::createFolders(Path::parent(m_path));
    } catch (const Problem&) {
        return; // Then no other process can write there either.
    }
    m_watcher->addPath(Path::parent(m_path));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        {
            const std::lock_guard lock(m_mutex);
            reload();
        }
        announceChanges();
    });
}

void UserDefaults::reload()
{
    std::optional<Json> values;
    for (auto waited = 0ms;; waited += rereadPause) {
        m_version = versionOf(m_path);
        values = m_version.isEmpty() ? Json::object() : readObject(m_path);
        const bool isStill = waited >= shortestWait && !changedWithin(m_path, stillness);
        if (values || waited >= longestWait || isStill || isTooLarge(m_path))
            break;
        std::this_thread::sleep_for(rereadPause);
    }
    m_unreadable = !values;
    m_values = values.value_or(Json::object());
}

void UserDefaults::announceChanges(const QString& written)
{
    QStringList keys;
    {
        const std::lock_guard lock(m_mutex);
        keys = differingKeys(m_announced, m_values);
        m_announced = m_values;
    }
    if (!written.isEmpty() && !keys.contains(written))
        keys.append(written);
    for (const QString& key : std::as_const(keys))
        Q_EMIT changed(key);
}

} // namespace parvalo
