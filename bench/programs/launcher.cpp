// Presses the real hot key through xdotool, and prints the milliseconds until the launcher is drawn: the first time,
// and the median. They include the start of xdotool.
#include "ui/app/HomeWindow.h"
#include "ui/menubar/QuickPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace parvalo;

namespace {

constexpr int presses = 11;
constexpr int patience = 10'000;

void rest()
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(300), &loop, &QEventLoop::quit);
    loop.exec();
}

/// A window is drawn while the event that exposes it is handled.
bool isDrawn(const QWidget* window)
{
    return window && window->windowHandle()->isExposed();
}

double timeOnePress()
{
    QElapsedTimer timer;
    timer.start();
    QProcess keys;
    keys.start(u"xdotool"_s, u"key --delay 0 ctrl+shift+space"_s.split(u' '));
    while (!isDrawn(QuickPanel::shared().window()) && !timer.hasExpired(patience))
        QCoreApplication::processEvents();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    keys.waitForFinished();
    return milliseconds;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const Screens screens = Screens::standard();
    HomeWindow home(screens);
    home.bringForward();

    QList<double> times;
    while (times.size() < presses) {
        rest();
        times.append(timeOnePress());
        QuickPanel::shared().hide();
    }
    const double first = times.first();
    std::ranges::sort(times);
    std::printf("%f %f\n", first, times[presses / 2]);
}
