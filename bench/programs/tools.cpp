// bench_tools FOLDER PDF opens tool screens on the folder's pictures and on a long PDF, and works in them while they
// load. It prints, in milliseconds up to the redraw, the median and the slowest of each kind of action.

#include "Drawn.h"

#include "platform/base/Files.h"
#include "ui/tools/SignArea.h"
#include "ui/tools/SignaturePad.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/ToolView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QThread>

#include <cstdio>

using namespace parvalo;

namespace {

/// Takes that many steps at about the pace of a hand.
void measure(const char* what, int steps, const std::function<void(int)>& step)
{
    constexpr int pause = 30;
    QList<double> times;
    for (int index = 0; index < steps; ++index) {
        // The pause that follows lies outside the timed action, so it doesn't count.
        times.append(drawn([&] { step(index); }));
        QThread::msleep(pause);
    }
    std::ranges::sort(times);
    // With an even number of steps this is the upper of the two middle times: index 20 of 40.
    // There must be at least one step.
    std::printf("%s\t%f\t%f\n", what, times[times.size() / 2], times.last());
}

// Finds the first descendant that has both the type and the accessible name. The view must hold
// one, as the search result is dereferenced.
template <class Type>
Type* named(QWidget* view, const QString& name)
{
    const QList<QWidget*> all = view->findChildren<QWidget*>();
    return dynamic_cast<Type*>(*std::ranges::find_if(
        all, [&](QWidget* widget) { return dynamic_cast<Type*>(widget) && widget->accessibleName() == name; }));
}

void press(QWidget* widget, int key, const QString& text = {})
{
    // The event can live on the stack because sendEvent delivers it before returning.
    QKeyEvent event(QEvent::KeyPress, key, {}, text);
    QApplication::sendEvent(widget, &event);
}

void measureTyping(const char* what, ToolView* view, const QString& field)
{
    measure(what, 40, [&](int step) {
        // Looked up at each step, inside the timed action, so no pointer is kept to a field that
        // the screen may have replaced.
        auto* text = named<QLineEdit>(view, field);
        // Even steps type a zero and odd steps delete it, so the text doesn't grow over the 40
        // steps.
        step % 2 == 0 ? press(text, Qt::Key_0, u"0"_s) : press(text, Qt::Key_Backspace);
    });
}

void measureScrolling(const char* what, ToolView* view)
{
    measure(what, 120, [&](int step) {
        // The maximum is read anew each time, as it can grow while pages load. Multiplying first
        // keeps the fraction: a maximum of 5000 gives 2521 at step 60, and step 119 lands exactly
        // on the end.
        for (QScrollBar* bar : view->findChildren<QScrollBar*>())
            bar->setValue(bar->maximum() * step / 119);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList pictures = Files::list(QString::fromUtf8(argv[1]));
    const QStringList pdf{QString::fromUtf8(argv[2])};
    Themed window;
    window.resize(1050, 790);
    window.show();
    ToolView* view = nullptr;
    const auto open = [&](ToolScreen screen, const QStringList& files) {
        if (view)
            view->dismiss();
        // The time is dropped here; drawn serves to lay the screen out before its widgets are
        // looked up.
        drawn([&] { (view = new ToolView(screen, files, {}))->open(&window); });
    };

    open(ToolScreen::resizeImages, pictures);
    measureScrolling("Scrolling through 500 photos", view);
    measureTyping("Typing a size for 500 photos", view, u"Size"_s);
    open(ToolScreen::batchRename, pictures);
    measureTyping("Typing a new name for 500 files", view, u"Find"_s);
    open(ToolScreen::organisePDF, pdf);
    measureTyping("Typing the pages to keep of 300", view, u"Pages"_s);
    measureScrolling("Scrolling through 300 pages", view);
    open(ToolScreen::redactPDF, pdf);
    measureTyping("Typing a term to redact in 300 pages", view, u"Black out"_s);
    open(ToolScreen::signPDF, pdf);
    // Set before the measurement, so that there is a signature for the Up key to move.
    view->state().setSignature(SignaturePad::render(u"Ada Lovelace"_s));
    measure("Moving a signature on the last of 300 pages", 60,
            [&](int) { press(named<SignArea>(view, u"Signature on the page"_s), Qt::Key_Up); });
}
