/*
 * Creates locked private folders in the system's temporary directory and sweeps up abandoned ones,
 * finding them by the same name prefix.
 */
#include "files/TemporaryFolders.h"

#include "model/Brand.h"

#include <QDir>

namespace parvalo::Engine {
namespace {

QString prefix()
{
    return Brand::command() + u'-';
}

} // namespace

PrivateFolder temporaryFolder()
{
    return PrivateFolder::locked(QDir::tempPath(), prefix());
}

void removeAbandonedTemporaryFolders() noexcept
{
    PrivateFolder::removeAbandoned(QDir::tempPath(), prefix());
}

} // namespace parvalo::Engine
