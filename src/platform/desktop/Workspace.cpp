/*
 * Sends paths and progress to the desktop without waiting for an outcome. `reveal` asks the file
 * manager over the session bus and falls back on `open`, which passes the path to the replaceable
 * `opener`. The two dock calls differ only in the properties that `updateDock` broadcasts.
 */
#include "platform/desktop/Workspace.h"

#include "platform/base/Path.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/BusCall.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace parvalo::Workspace {
namespace {

bool openOnDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::function<bool(const QString&)> opener = openOnDesktop;

void updateDock(const QVariantMap& properties)
{
    // A signal gets no reply, so the caller can't tell whether a dock listened.
    QDBusMessage update = QDBusMessage::createSignal(u"/"_s, u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s);
    update.setArguments({u"application://%1.desktop"_s.arg(Bundle::identifier), properties});
    QDBusConnection::sessionBus().send(update);
}

} // namespace

void reveal(const QStringList& paths, std::function<void()> unshown)
{
    if (paths.isEmpty())
        return;
    QStringList urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    callOnBus(u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s, u"ShowItems"_s, {urls, u""_s},
              QCoreApplication::instance(),
              [folder = Path::parent(paths.first()), unshown = std::move(unshown)](const QDBusMessage& reply) {
                  // An error reply leads to the first item's folder. Only if that can't be opened
                  // either does `unshown` run, and an empty one is skipped.
                  if (reply.type() != QDBusMessage::ReplyMessage && !open(folder) && unshown)
                      unshown();
              });
}

bool open(const QString& path)
{
    return opener(path);
}

void openWith(std::function<bool(const QString& path)> replacement)
{
    // An empty function brings the default back, so `opener` can be called without a check.
    opener = replacement ? std::move(replacement) : openOnDesktop;
}

void showDockProgress(double fraction, int waiting)
{
    updateDock({{u"progress"_s, fraction},
                {u"progress-visible"_s, true},
                {u"count"_s, qint64(waiting)},
                {u"count-visible"_s, waiting > 0}});
}

void hideDockProgress()
{
    updateDock({{u"progress-visible"_s, false}, {u"count-visible"_s, false}});
}

} // namespace parvalo::Workspace
