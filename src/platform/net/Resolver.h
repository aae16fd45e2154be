#pragma once

#include <QStringList>

#include <optional>

namespace parvalo::Resolver {

/// The numeric addresses that the system's resolver has for the name, with repeats. Nothing when it doesn't know the
/// name. It waits for the answer, and can be cancelled.
std::optional<QStringList> addresses(const QString& host);

} // namespace parvalo::Resolver
