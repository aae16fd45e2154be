#pragma once

#include <QString>

#include <optional>

/// Moments as whole seconds since 1970-01-01T00:00:00Z, in the Gregorian calendar throughout.
namespace parvalo::Timestamps {

/// "2024-01-01T00:00:00Z". Nothing outside the years 1 to 9999.
std::optional<QString> utcText(qint64 seconds);
/// Reads an internet date and time with its zone, rounding a fraction down. Nothing unless the moment is a real one.
std::optional<qint64> seconds(const QString& text);

} // namespace parvalo::Timestamps
