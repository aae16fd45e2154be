#pragma once

#include <QByteArray>
#include <QTransform>

/// Values as a PDF file spells them.
namespace parvalo::Pdf::Syntax {

/// Separated by spaces, and never with an exponent.
QByteArray numbers(std::initializer_list<double> values);
QByteArray matrix(const QTransform& transform);
/// "12 0 R"
QByteArray reference(int object);
/// The data of a stream whose filter is FlateDecode.
QByteArray deflated(const QByteArray& bytes);

} // namespace parvalo::Pdf::Syntax
