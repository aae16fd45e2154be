#pragma once

#include "platform/pdf/Matrix.h"

#include <QByteArrayList>

#include <cmath>

/// Values as a PDF file spells them. Written here in full, since our own writer of pictures and the page steps both
/// need them and neither should load the other.
namespace parvalo::Pdf::Syntax {

/// Separated by spaces, and never with an exponent.
inline QByteArray numbers(std::initializer_list<double> values)
{
    constexpr int decimals = 5;
    QByteArrayList texts;
    for (const double value : values) {
        QByteArray text = QByteArray::number(std::isfinite(value) ? value : 0, 'f', decimals);
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
        texts.append(text);
    }
    return texts.join(' ');
}

inline QByteArray matrix(const Matrix& matrix)
{
    return numbers({matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy()});
}

/// "12 0 R"
inline QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

/// The data of a stream whose filter is FlateDecode.
inline QByteArray deflated(const QByteArray& bytes)
{
    constexpr int lengthPrefix = 4; // Qt's own addition to the zlib stream.
    return qCompress(bytes).mid(lengthPrefix);
}

} // namespace parvalo::Pdf::Syntax
