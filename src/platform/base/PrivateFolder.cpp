/*
 * Makes a uniquely named folder and removes it in the destructor unless publish() or release()
 * gave it up. A path that isn't empty means that this object still owns the folder, so after
 * either call path() is empty and file() no longer leads into it. A lock, where there is one, lets
 * removeAbandoned() in another process tell a live folder from a leftover.
 */
#include "platform/base/PrivateFolder.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Uuid.h"

#include <QDir>

#include <memory>
#include <utility>

#include <dirent.h>

namespace parvalo {

PrivateFolder::PrivateFolder(const QString& parent, QStringView prefix)
    : m_path(Path::join(parent, prefix.toString() + Uuid::fresh()))
{
    // If this throws, the destructor doesn't run, so nothing that was already there is removed.
    Files::createFolder(m_path, 0700);
}

PrivateFolder::PrivateFolder(QStringView prefix)
    : PrivateFolder(QDir::tempPath(), prefix)
{
}

PrivateFolder PrivateFolder::locked(const QString& parent, QStringView prefix)
{
    PrivateFolder folder(parent, prefix);
    // If locking throws, the local object's destructor removes the new folder.
    folder.m_lock.emplace(folder.m_path);
    return folder;
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : m_path(std::exchange(other.m_path, {}))
    , m_lock(std::move(other.m_lock))
{
    // A moved-from optional still holds a value, so it has to be emptied by hand.
    other.m_lock.reset();
}

PrivateFolder::~PrivateFolder()
{
    // The lock is a member and so outlives this body: it is held until the folder has been
    // removed.
    if (!m_path.isEmpty())
        Files::remove(m_path);
}

QString PrivateFolder::file(const QString& name) const
{
    return Path::join(m_path, name);
}

QString PrivateFolder::publish(const QString& name)
{
    const QString published = Path::join(Path::parent(m_path), name);
    if (m_lock)
        m_lock->removeMark();
    Files::move(m_path, published);
    // Cleared only after the move. If the move throws, the destructor still removes the folder.
    m_path.clear();
    m_lock.reset();
    return published;
}

QString PrivateFolder::release()
{
    if (m_lock)
        m_lock->removeMark();
    m_lock.reset();
    return std::exchange(m_path, {});
}

void PrivateFolder::removeAbandoned(const QString& parent, QStringView prefix) noexcept
{
    // Every run does this, in a folder that may be as crowded as Downloads: only names that start right become text.
    const QByteArray start = Path::native(prefix.toString());
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(Path::native(parent)), ::closedir);
    if (!listing)
        return;
    while (const dirent* item = ::readdir(listing.get())) {
        const QByteArrayView name(item->d_name);
        // What follows the prefix must be a UUID, so a folder that merely begins the same way is
        // left alone.
        if (!name.startsWith(start) || !Uuid::parse(QString::fromLatin1(name.sliced(start.size()))))
            continue;
        const QString folder = Path::join(parent, Path::fromNative(name));
        // Held while the folder goes, so that another process that cleans up here leaves it to this one.
        if (const auto lock = FolderLock::takeAbandoned(folder))
            Files::remove(folder);
    }
}

} // namespace parvalo
