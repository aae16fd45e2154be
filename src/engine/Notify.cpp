/*
 * Decides whether the end of a run opens its folder, posts a notification, or both. completed()
 * does the two in turn: the reveal depends on the setting alone, while finished() also weighs the
 * run's length and whether the application is in front. post() skips those tests and needs only a
 * real application bundle.
 */
#include "engine/Notify.h"

#include "model/Brand.h"
#include "platform/base/Numbers.h"
#include "platform/base/Settings.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Notifications.h"
#include "platform/desktop/Workspace.h"

namespace parvalo::Notify {
namespace {
constexpr qint64 longRunMilliseconds = 8000;
}

void revealResults(const QString& path)
{
    if (Settings::outputReveal.value())
        Workspace::reveal({path});
}

void completed(const QString& title, qsizetype count, const QString& folder, const QDateTime& started)
{
    revealResults(folder);
    finished(title + u" finished"_s, Numbers::counted(count, u"file") + u" done. Click to show them."_s, folder,
             started);
}

void finished(const QString& title, const QString& body, const QString& folder, const QDateTime& started)
{
    // The limit itself counts as long: 7999 ms posts nothing, 8000 ms does.
    const bool wasLong = started.msecsTo(QDateTime::currentDateTime()) >= longRunMilliseconds;
    if (wasLong && Bundle::isApplication() && !Bundle::isActive())
        Notifications::shared().post({Brand::name(), title, body, folder, true});
}

void post(const QString& title, const QString& body, const QString& folder)
{
    if (Bundle::isApplication())
        Notifications::shared().post({Brand::name(), title, body, folder});
}

} // namespace parvalo::Notify
