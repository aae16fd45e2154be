// bench_home FOLDER types into the home window's search field, then drops the folder's files on it. It prints, in
// milliseconds, the median and the slowest keystroke up to its redraw, and the longest stall during the drop.

#include "Drawn.h"
#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "ui/app/HomeWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>

#include <cstdio>

using namespace parvalo;

namespace {

QList<double> keystrokes(HomeWindow& window)
{
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    QLineEdit* search = *std::ranges::find(fields, u"Find a tool"_s, &QLineEdit::placeholderText);
    QList<double> times;
    for (const QString& query : {u"resize"_s, u"json"_s, u"merge pdf"_s, u"compress video"_s}) {
        for (const QChar letter : query) {
            QKeyEvent key(QEvent::KeyPress, 0, {}, letter);
            times.append(drawn([&] { QApplication::sendEvent(search, &key); }));
        }
        drawn([&] { window.home().setSearch({}); });
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Settings::onboarded.set(true);
    HomeWindow window(Screens::standard());
    window.bringForward();
    for (QDeadlineTimer settled(1000); !settled.hasExpired(); QThread::msleep(5))
        QApplication::processEvents();

    QList<double> times = keystrokes(window);
    std::ranges::sort(times);

    const QStringList files = Files::list(QString::fromUtf8(argv[1]));
    double stall = drawn([&] { window.home().intake(files); });
    while (window.home().isLoading())
        stall = std::max(stall, drawn([] {}));
    std::printf("%f %f %f\n", times[times.size() / 2], times.last(), stall);
}
