#pragma once

#include <QString>

namespace parvalo::DeveloperTools {

/// The addresses of one plain host name, sorted, one a line. Throws a Problem when there are none. It waits for the
/// system's resolver, and can be cancelled.
QString resolve(const QString& host);

} // namespace parvalo::DeveloperTools
