#pragma once

#include <QDateTime>

namespace parvalo::Engine {

/// When a photo was taken, or else when the file was last changed.
QDateTime taken(const QString& file);
/// A date for a name: in the current time zone, with the same digits in every language.
QString stamp(const QDateTime& date, QStringView pattern);

} // namespace parvalo::Engine
