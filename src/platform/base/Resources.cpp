/*
 * Finds shipped files from the running program's own location by going up two levels, so a program
 * at /opt/x/bin/parvalo has its files under /opt/x/share/parvalo.
 */
#include "platform/base/Resources.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"

#include <QFile>

namespace parvalo::Resources {
namespace {

/// The folder that holds bin and share.
QString prefix()
{
    return Path::parent(Path::parent(executable()));
}

} // namespace

QString executable()
{
    // The kernel's link is resolved on the first call only, and later calls reuse that answer.
    static const QString program = QFile::symLinkTarget(u"/proc/self/exe"_s);
    return program;
}

QString path(const QString& name)
{
    return Path::join(prefix(), u"share/parvalo/"_s + name);
}

bool isInstalled()
{
    return !Files::exists(Path::join(prefix(), u"CMakeCache.txt"_s));
}

} // namespace parvalo::Resources
