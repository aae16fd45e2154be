/*
 * Spells numbers, matrices, object references and compressed data the way PDF content and objects
 * hold them.
 */
#include "platform/pdf/Syntax.h"

#include <QByteArrayList>

#include <cmath>

namespace parvalo::Pdf::Syntax {

QByteArray numbers(std::initializer_list<double> values)
{
    constexpr int decimals = 5;
    QByteArrayList texts;
    for (const double value : values) {
        // PDF has no spelling for infinity or NaN, so both become 0.
        QByteArray text = QByteArray::number(std::isfinite(value) ? value : 0, 'f', decimals);
        // There is always a point to stop at: "10.00000" shrinks to "10." and then to "10", never
        // to "1".
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
        texts.append(text);
    }
    return texts.join(' ');
}

QByteArray matrix(const QTransform& transform)
{
    return numbers(
        {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()});
}

QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

QByteArray deflated(const QByteArray& bytes)
{
    constexpr int lengthPrefix = 4; // Qt's own addition to the zlib stream.
    return qCompress(bytes).mid(lengthPrefix);
}

} // namespace parvalo::Pdf::Syntax
