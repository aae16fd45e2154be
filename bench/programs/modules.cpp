// Prints a line for each module named: its name and the milliseconds that its loading takes, as when its work first
// comes. Each is best measured in a fresh process, since a module brings the modules that it needs.

#include "platform/base/Modules.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace parvalo;

int main(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        QElapsedTimer timer;
        timer.start();
        const QString name = QString::fromUtf8(argv[index]);
        Modules::Module(name, u"measuring").load();
        std::printf("%s\t%.1f\n", argv[index], double(timer.nsecsElapsed()) / 1e6);
    }
}
