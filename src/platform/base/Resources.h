#pragma once

#include <QString>

/// The files that ship with the program.
namespace parvalo::Resources {

/// The running program's own path.
QString executable();
/// share/parvalo beside the program's bin folder, in a build folder as well as installed.
QString path(const QString& name);
/// False while the program runs from the folder it was built in.
bool isInstalled();

} // namespace parvalo::Resources
