#pragma once

#include <QCoreApplication>

#include <memory>

/// Fonts and painting without a display, for work that lays out or draws text away from the interface.
namespace parvalo::Offscreen {

/// An application object that paints, shown none of the program's arguments: a file may be called "-style".
std::unique_ptr<QCoreApplication> application(char* program);

} // namespace parvalo::Offscreen
