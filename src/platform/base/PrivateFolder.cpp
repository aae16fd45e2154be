#include "platform/base/PrivateFolder.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Uuid.h"

#include <QDir>

#include <utility>

namespace parvalo {

PrivateFolder::PrivateFolder(const QString& parent, QStringView prefix)
    : m_path(Path::join(parent, prefix.toString() + Uuid::fresh()))
{
    Files::createFolder(m_path, 0700);
}

PrivateFolder::PrivateFolder(QStringView prefix)
    : PrivateFolder(QDir::tempPath(), prefix)
{
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : m_path(other.release())
{
}

PrivateFolder::~PrivateFolder()
{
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
    Files::move(m_path, published);
    m_path.clear();
    return published;
}

QString PrivateFolder::release()
{
    return std::exchange(m_path, {});
}

} // namespace parvalo
