/*
 * Reads numbers and text from a borrowed stretch of bytes. Every read and every slice goes through
 * part(), whose range check lets callers use offsets from a file as they find them. Nothing is
 * copied until text is made, so the data must outlive the view and all parts taken from it.
 */
#pragma once

#include "platform/richtext/Reading.h"

#include <QtEndian>

namespace parvalo::RichText {

/// A view of little-endian data that refuses the file rather than look beyond its end.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    QByteArrayView view() const { return m_bytes; }

    Bytes part(qsizetype start, qsizetype length) const
    {
        // Compared by subtraction, since start + length could overflow. A length beyond the size
        // makes the right side negative, which refuses any start.
        if (start < 0 || length < 0 || start > size() - length)
            refuse();
        return Bytes(m_bytes.sliced(start, length));
    }
    Bytes from(qsizetype start) const { return part(start, size() - start); }

    int u8(qsizetype at) const { return number<quint8>(at); }
    int u16(qsizetype at) const { return number<quint16>(at); }
    int i16(qsizetype at) const { return number<qint16>(at); }
    qsizetype u32(qsizetype at) const { return number<quint32>(at); }
    int i32(qsizetype at) const { return number<qint32>(at); }

    QString utf16(qsizetype at, qsizetype units) const
    {
        // Checked before the string is allocated, so a false count is refused first.
        const Bytes data = part(at, 2 * units);
        QString text(units, Qt::Uninitialized);
        qFromLittleEndian<quint16>(data.m_bytes.data(), units, text.data());
        return text;
    }

private:
    template <typename Integer>
    Integer number(qsizetype at) const
    {
        return qFromLittleEndian<Integer>(part(at, sizeof(Integer)).m_bytes.data());
    }

    QByteArrayView m_bytes;
};

} // namespace parvalo::RichText
