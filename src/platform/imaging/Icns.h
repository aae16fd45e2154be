#pragma once

#include <QByteArray>
#include <QList>

/// The container of Mac icon files, as far as it holds PNGs.
namespace parvalo::Icns {

struct Element {
    int side;
    QByteArray png;
};

/// Throws a Problem for a side that the format has no place for.
QByteArray write(const QList<Element>& elements);
/// The elements of a file, in order. Those of other kinds are left out.
QList<Element> read(const QByteArray& file);

} // namespace parvalo::Icns
