#pragma once

#include <QUuid>

#include <optional>

namespace parvalo::Uuid {

/// The canonical form: 8-4-4-4-12 upper-case hexadecimal digits.
QString text(const QUuid& id);
/// Reads the canonical form in either letter case, and nothing else.
std::optional<QUuid> parse(QStringView text);
/// The text of a new random UUID.
QString fresh();

} // namespace parvalo::Uuid
