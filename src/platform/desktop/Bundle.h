#pragma once

#include <QString>

/// The application as the desktop knows it.
namespace parvalo::Bundle {

/// Its name on the session bus, and the name of its desktop entry and its icon.
constexpr QStringView identifier = u"local.dorvale.Parvalo";

/// Only the application may notify; the command line and the assistant server never call this.
void setIsApplication(bool isApplication);
bool isApplication();
/// Whether one of its windows has the keyboard.
bool isActive();

} // namespace parvalo::Bundle
