#include "platform/base/Modules.h"
#include "platform/base/Problem.h"
#include "ui/app/Desktop.h"

#include <iostream>

namespace parvalo {

/// The application's windows and what they speak to on the desktop: Qt Widgets, Multimedia, SVG, D-Bus and XCB.
constexpr Modules::Module windows{u"interface", u"the interface"};

int Desktop::run(int& argc, char** argv)
{
    try {
        return windows.call<&Desktop::run>(argc, argv);
    } catch (const Problem& problem) {
        std::cerr << problem.what() << std::endl;
        return 1;
    }
}

} // namespace parvalo
