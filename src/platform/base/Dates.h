#pragma once

#include <QDateTime>

#include <optional>

/// Dates as text, with ICU's pattern letters.
namespace parvalo::Dates {

enum class Zone { current, utc };

/// The same digits and names whatever the person's language.
QString fixed(const QDateTime& date, QStringView pattern, Zone zone = Zone::current);
/// Reads the whole text strictly by such a pattern.
std::optional<QDateTime> parseFixed(QStringView text, QStringView pattern, Zone zone = Zone::current);
/// The fields of a skeleton such as "yMMMdjm", in the order and the words of the person's language.
QString localised(const QDateTime& date, QStringView skeleton);

} // namespace parvalo::Dates
