#pragma once

#include <QString>

namespace parvalo::Modules {

/// The application's windows and what they speak to on the desktop: Qt Widgets, Multimedia, SVG, D-Bus and XCB.
struct Interface {
    int (*run)(int& argc, char** argv);
    bool (*openInApplication)(const QString& link);
};

} // namespace parvalo::Modules
