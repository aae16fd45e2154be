#pragma once

#include <QSet>
#include <QString>

/// The stored form of the favourites: workflow titles, "tool:" and a utility, "screen:" and a tool screen.
namespace parvalo::Pins {

/// Empty when the data can't be read.
QSet<QString> decode(const QByteArray& data);
QSet<QString> stored();

} // namespace parvalo::Pins
