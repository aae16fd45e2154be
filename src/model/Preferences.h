#pragma once

#include <QStringList>

#include <optional>

namespace parvalo::Preferences {

/// The folder that a run's results folder goes into. Nothing means that the person has to be asked.
std::optional<QString> destination(const QStringList& files);

} // namespace parvalo::Preferences
