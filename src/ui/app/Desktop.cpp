#include "ui/app/Desktop.h"

#include "engine/JobCenter.h"
#include "entry/AppShortcuts.h"
#include "entry/Cli.h"
#include "entry/Watcher.h"
#include "model/Brand.h"
#include "platform/base/Path.h"
#include "platform/base/Resources.h"
#include "platform/base/TerminationSignals.h"
#include "platform/base/UserDefaults.h"
#include "platform/base/WindowSystem.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Notifications.h"
#include "platform/desktop/Workspace.h"
#include "ui/app/HomeWindow.h"
#include "ui/app/Instance.h"
#include "ui/app/Opening.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Theme.h"
#include "ui/menubar/PocketBar.h"
#include "ui/shared/Windows.h"

#include <QApplication>
#include <QPointer>

#include <array>
#include <cstdio>

namespace parvalo::Desktop {
namespace {

constexpr int usageStatus = 2;
/// How the session bus starts us for a script's call, which is not to open a window.
constexpr std::string_view busServiceOption = "--bus-service";

bool hasDisplay()
{
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

void introduce()
{
    QApplication::setApplicationName(Brand::name());
    QApplication::setDesktopFileName(Bundle::identifier.toString());
    QApplication::setWindowIcon(QIcon(Resources::path(u"icon.svg"_s)));
    QApplication::setQuitOnLastWindowClosed(false);
    Bundle::setIsApplication(true);
    UserDefaults::standard().watchOtherProcesses();
    Preferences::applyAppearance();
}

/// Settings that can't be read may still hold someone's saved workflows and watched folders, so they are only ever
/// set aside where the window can say so.
void sayWhenSettingsAreSetAside(HomeWindow& window)
{
    const QPointer<HomeWindow> shown = &window;
    UserDefaults::standard().setAsideUnreadable([shown](const QString& keptAs) {
        QMetaObject::invokeMethod(
            qApp,
            [shown, keptAs] {
                if (!shown)
                    return;
                shown->bringForward();
                Dialogs::alert(shown, {.title = u"Your settings couldn’t be read"_s,
                                       .text = u"%1 kept them as “%2” in %3 and started with new settings. Nothing in "
                                               u"that file was deleted."_s.arg(Brand::name(), Path::name(keptAs),
                                                                               Path::parent(keptAs))});
            },
            Qt::QueuedConnection);
    });
}

void runWindows(Instance& instance, const QStringList& items, bool opensWindow)
{
    const Screens screens = Screens::standard();
    HomeWindow window(screens);
    // With neither a menu-bar item nor a bus to be found on, nothing could bring the window back or quit the
    // application.
    window.onClose([&] {
        if (!instance.isOnBus() && !PocketBar::isVisible())
            QApplication::exit();
    });

    QObject::connect(&Windows::shared(), &Windows::mainWanted, &window, &HomeWindow::bringForward);
    QObject::connect(&Windows::shared(), &Windows::settingsWanted, &window, screens.showSettings);
    QObject::connect(&Notifications::shared(), &Notifications::clicked, &window,
                     [](const QString& folder) { Workspace::reveal({folder}); });
    QObject::connect(
        &instance, &Instance::opened, &window, [&](const QStringList& more) { Opening::open(more, &window); },
        Qt::QueuedConnection);

    sayWhenSettingsAreSetAside(window);
    if (opensWindow)
        Opening::open(items, &window);
    Watcher::shared().start();
    QApplication::exec();
    UserDefaults::standard().setAsideUnreadable({});
}

} // namespace

int run(int& argc, char** argv)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "There is no display to open the window on.\n\n%s\n", qUtf8Printable(Cli::usage()));
        return usageStatus;
    }
    const bool isBusService = argc == 2 && argv[1] == busServiceOption;
    QStringList items;
    for (int index = isBusService ? 2 : 1; index < argc; ++index)
        items.append(Opening::item(QString::fromUtf8(argv[index])));

    // Qt is shown the platform that we choose and none of our arguments, since a file may be called "-style".
    QByteArray platformOption = "-platform";
    QByteArray platform = WindowSystem::platformFor(QProcessEnvironment::systemEnvironment()).toUtf8();
    std::array<char*, 4> qtArguments{argv[0], platformOption.data(), platform.data(), nullptr};
    int qtCount = platform.isEmpty() ? 1 : 3;
    const QApplication application(qtCount, qtArguments.data());
    const AppShortcuts shortcuts; // Before the name is taken, since a call may be waiting for just that.
    Instance instance;
    if (instance.handOver(items))
        return 0;

    const TerminationSignals termination([] { QMetaObject::invokeMethod(qApp, [] { QApplication::exit(); }); });
    introduce();
    runWindows(instance, items, !isBusService);

    instance.resign();
    Watcher::shared().shutDown();
    JobCenter::shared().shutDown();
    Background::finishAll();
    return 0;
}

} // namespace parvalo::Desktop
