#pragma once

#include "platform/base/Literals.h"

#include <optional>

namespace parvalo::Numbers {

// Reading is strict and the same in every locale: ASCII digits, an optional sign, no white space, no grouping.
std::optional<qint64> integer(QStringView text, int base = 10);
/// Also takes a fraction and an exponent. Gives nothing for a number that isn't finite.
std::optional<double> decimal(QStringView text);

/// With the person's own grouping: "12,345".
QString grouped(qint64 value);
/// A size as a file manager shows it, in thousands: "Zero KB", "512 bytes", "2 KB", "1.2 MB", "3.45 GB".
QString byteCount(qint64 bytes);
/// "1 file" or "3 files".
QString counted(qint64 count, QStringView singular);
/// With leading zeros up to the width: 7 as "007".
QString padded(qint64 value, int width);

} // namespace parvalo::Numbers
