// bench_utilities FILE prints the digests of a file, as the hash checker makes them. Without a file it pastes large
// texts into utilities, and prints for each the longest stall of the window in milliseconds.

#include "Drawn.h"
#include "processors/developer/LiveTools.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Themed.h"
#include "ui/utilities/UtilityPane.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QThread>

#include <cstdio>

using namespace parvalo;

namespace {

/// From the action until any result has long been shown.
double longestStall(const Action& action)
{
    double stall = drawn(action);
    for (QDeadlineTimer settled(1500); !settled.hasExpired(); QThread::msleep(2))
        stall = std::max(stall, drawn([] {}));
    return stall;
}

void measure(const char* what, Utility tool, const QStringList& texts)
{
    Themed window;
    Column{new UtilityPane(tool, {}, {}, {})}.attachTo(&window);
    window.show();
    longestStall([] {});
    const QList<QPlainTextEdit*> editors = window.findChildren<QPlainTextEdit*>();
    double pasting = 0;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        Clipboard::copy(texts[index]);
        editors[index]->selectAll();
        pasting = std::max(pasting, longestStall([&] { editors[index]->paste(); }));
    }
    std::printf("Pasting %s\t%f\n", what, pasting);
    if (editors.first()->isReadOnly())
        return;
    QKeyEvent key(QEvent::KeyPress, 0, {}, u" "_s);
    std::printf("A keystroke in %s\t%f\n", what, longestStall([&] { QApplication::sendEvent(editors.first(), &key); }));
}

QString numberedLines(int changeEvery)
{
    QString text;
    for (int line = 0; line < 10'000; ++line)
        text += u"Line %1 of a text that is about as wide as code is.\n"_s.arg(line % changeEvery ? line : line / 7);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        for (const NamedValue& row : LiveTools::hashesOfFile(QString::fromUtf8(argv[1])))
            std::puts(qPrintable(row.value));
        return 0;
    }
    const QApplication application(argc, argv);
    const auto array = [](int count) { return u'[' + uR"({"id":1,"tags":["a","b"]},)"_s.repeated(count) + u"0]"_s; };
    measure("5 MB of JSON", Utility::json, {array(200'000)});
    measure("one line of 65 KB of JSON", Utility::json, {array(2500)});
    measure("two texts of 10,000 lines to compare", Utility::diff, {numberedLines(3), numberedLines(5)});
}
