#pragma once

#include <QString>

class QDateTime;

/// Dates, numbers and units in the words and the digits of the person's language.
namespace parvalo::LocalFormats {

/// "Friday, December 12, 2025 at 12:40:00 AM UTC", in the person's time zone.
QString fullDate(const QDateTime& date);
/// "in 58 minutes" or "2 hours ago", in the largest unit that fits whole.
QString relative(const QDateTime& date, const QDateTime& now);

enum class Grouping { local, none };
/// Rounded to that many significant digits, halves to even, without trailing zeros.
QString significant(double value, int mostDigits, Grouping grouping);
/// "meters" for the CLDR unit identifier "meter".
QString pluralUnitName(const char* identifier);

} // namespace parvalo::LocalFormats
