#pragma once

#include <QDateTime>

#include <optional>

namespace parvalo::WrittenDate {

/// The first date in a text, in English words or in digits: "12 Dec 2026 9:00", "December 12 at 5pm", "tomorrow",
/// "2026-12-12T09:00:00.250+01:00". Without a zone it is local, without a time at noon, and without a day today.
std::optional<QDateTime> find(const QString& text, const QDateTime& now);

} // namespace parvalo::WrittenDate
