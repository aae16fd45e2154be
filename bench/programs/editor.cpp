// bench_editor PHOTO opens the editor on a photo and drags a slider. It prints, in milliseconds, the opening, the
// median and the slowest move up to its redraw, the wait for the new preview, and the longest stall during that wait.

#include "ui/editor/Editor.h"
#include "Drawn.h"
#include "model/OpCases.h"
#include "ui/kit/Controls.h"

#include <QKeyEvent>
#include <QThread>

#include <cstdio>

using namespace parvalo;

namespace {

double longestStallUntilPreviewed(const Editor& editor)
{
    double stall = 0;
    for (; editor.state().refreshing(); QThread::msleep(1))
        stall = std::max(stall, drawn([] {}));
    return stall;
}

QList<double> sliderMoves(const Editor& editor)
{
    const QList<QWidget*> widgets = editor.findChildren<QWidget*>();
    QWidget* slider = *std::ranges::find(widgets, u"JPEG slider"_s, &QWidget::accessibleName);
    QList<double> times;
    for (int move = 0; move < 60; ++move) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, {});
        times.append(drawn([&] { QApplication::sendEvent(slider, &key); }));
    }
    std::ranges::sort(times);
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Themed window;
    window.resize(1050, 790);
    drawn([&] { window.show(); });

    const Home::Editing opening{Recipe(u"Web images"_s, Job::image, {Op::resize, Op::jpeg}), false,
                                QStringList(1, QString::fromUtf8(argv[1]))};
    Editor* editor = nullptr;
    const double opened = drawn([&] { (editor = new Editor(opening, {}))->open(&window); });
    longestStallUntilPreviewed(*editor);

    const QList<double> times = sliderMoves(*editor);
    QElapsedTimer wait;
    wait.start();
    const double stall = longestStallUntilPreviewed(*editor);
    std::printf("%f %f %f %lld %f\n", opened, times[times.size() / 2], times.last(), wait.elapsed(), stall);
}
