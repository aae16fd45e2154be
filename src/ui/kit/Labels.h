#pragma once

#include "platform/base/Literals.h"

/// Labels that several screens show for the same action, so that they read alike everywhere.
namespace parvalo::Labels {

/// Opens the file manager at a result.
inline const QString showInFinder = u"Show in Finder"_s;

} // namespace parvalo::Labels
