#pragma once

#include "processors/developer/NamedValue.h"

#include <QDateTime>

#include <optional>

namespace parvalo::LiveTools {

/// That long after 1970 began, rounded down to a millisecond. Nothing when no calendar reaches so far.
std::optional<QDateTime> unixDate(double seconds);
/// Reads Unix seconds or milliseconds, ISO 8601, or the first date that is written anywhere in the text.
std::optional<QDateTime> date(const QString& text, const QDateTime& now = QDateTime::currentDateTime());
/// Five readings of one moment.
NamedValues rows(const QDateTime& date, const QDateTime& now = QDateTime::currentDateTime());

} // namespace parvalo::LiveTools
