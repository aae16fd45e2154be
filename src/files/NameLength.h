#pragma once

#include <QString>

namespace parvalo::Engine {

/// What a shortened name leaves for the " (n)" of a clash, up to n = 9999.
constexpr qsizetype clashRoom = 7;

/// The stem, cut after its last whole character that lets the stem and `rest` together take at most the bytes of
/// a name that the file system allows, less `room`. A stem that fits already, or that can't be made to, stays whole.
QString fittingStem(const QString& stem, QStringView rest, qsizetype room = 0);

} // namespace parvalo::Engine
