/*
 * Stores what the home window is to do, asks for the main window and signals that a slot was
 * filled. Requests and drafts are stored before the window is asked for, places and files 150 ms
 * after. Either way the slot is written before its signal, so a receiver can read it at once.
 */
#include "ui/shared/Launcher.h"

#include "platform/base/Problem.h"
#include "ui/shared/Windows.h"

#include <QTimer>

namespace parvalo {
namespace {
constexpr std::chrono::milliseconds timeToComeForward{150};
}

Launcher& Launcher::shared()
{
    static Launcher launcher;
    return launcher;
}

void Launcher::open(Request wanted)
{
    request = std::move(wanted);
    // The window first: one that comes up with a request pending skips the first-run guide.
    Windows::shared().showMain();
    Q_EMIT requestStored();
}

void Launcher::draft(Request wanted)
{
    // With 100 waiting, the next is refused before anything is stored or the window is raised.
    if (drafts.size() >= mostDrafts)
        throw Problem(u"%1 drafts are waiting already. Close some of them first."_s.arg(mostDrafts));
    drafts.append(std::move(wanted));
    Windows::shared().showMain();
    Q_EMIT requestStored();
}

void Launcher::go(Place wanted)
{
    Windows::shared().showMain();
    QTimer::singleShot(timeToComeForward, this, [this, wanted] {
        place = wanted;
        Q_EMIT placeStored();
    });
}

void Launcher::hand(const QStringList& handed)
{
    Windows::shared().showMain();
    QTimer::singleShot(timeToComeForward, this, [this, handed] {
        files = handed;
        Q_EMIT filesStored();
    });
}

} // namespace parvalo
