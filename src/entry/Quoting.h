#pragma once

#include <QString>

namespace parvalo {

/// The text between double quotes, such that a shell reads it back as it is.
QString shellQuoted(QStringView text);

} // namespace parvalo
