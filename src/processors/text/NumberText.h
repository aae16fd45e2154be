#pragma once

#include <QString>

#include <optional>

namespace parvalo::TextTools {

/// Reads a signed 64-bit integer with an optional sign, and with "0x" in base 16 or "0b" in base 2.
std::optional<qint64> integerInBase(QStringView text, int base);
/// Reads the whole text as C does: also hexadecimal, "inf", "infinity" and "nan".
std::optional<double> floatingPoint(QStringView text);
/// A JSON number without an exponent or needless zeros, and with every digit it had: "1.50e3" gives "1500".
/// One that would run to hundreds of zeros keeps its exponent.
QString plainDecimal(const QString& number);

} // namespace parvalo::TextTools
