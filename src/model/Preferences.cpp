/*
 * Chooses the results folder by the output mode: the first file's parent for "beside", or the
 * chosen folder for "folder" as long as it is a folder. Otherwise there is no answer.
 */
#include "model/Preferences.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Settings.h"

namespace parvalo::Preferences {

std::optional<QString> destination(const QStringList& files)
{
    const QString mode = Settings::outputMode.value();
    if (mode == u"beside" && !files.isEmpty())
        return Path::parent(files.first());
    if (const QString folder = Settings::outputFolder.value(); mode == u"folder" && Files::isFolder(folder))
        return folder;
    return {};
}

} // namespace parvalo::Preferences
