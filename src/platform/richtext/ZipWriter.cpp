/*
 * Builds the archive in two buffers: for each entry, add() puts a header and the data in one and a
 * matching directory record in the other. finish() joins the two and appends the closing record,
 * leaving both as they were. Entries keep the order in which they were added.
 */
#include "platform/richtext/ZipWriter.h"

#include "platform/base/Problem.h"

#include <QtEndian>

#include <zlib.h>

namespace parvalo::RichText {
namespace {

constexpr quint16 version = 20;
constexpr quint16 firstOfJanuary1980 = 0x21;

template <typename Integer>
QByteArray field(qint64 value)
{
    QByteArray bytes(sizeof(Integer), Qt::Uninitialized);
    qToLittleEndian(Integer(value), bytes.data());
    return bytes;
}

constexpr auto shortField = field<quint16>;
constexpr auto longField = field<quint32>;

} // namespace

void ZipWriter::addStored(const QString& name, const QByteArray& bytes)
{
    add(name, bytes, bytes, 0);
}

void ZipWriter::addCompressed(const QString& name, const QString& text)
{
    // Around the bare stream stand Qt's length and zlib's header, and zlib's checksum.
    constexpr qsizetype before = 6;
    constexpr qsizetype after = 4;
    const QByteArray bytes = text.toUtf8();
    add(name, bytes, qCompress(bytes).sliced(before).chopped(after), Z_DEFLATED);
}

void ZipWriter::add(const QString& name, const QByteArray& bytes, const QByteArray& packed, quint16 method)
{
    if (++m_count > 0xFFFF)
        throw Problem(u"This document has too many pictures for that format."_s);
    const QByteArray path = name.toUtf8();
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size()));
    // The entry's header and its directory record share this run of fields, so the two can't
    // disagree. The checksum and the second size describe the unpacked bytes, the first size the
    // packed ones.
    const QByteArray facts = shortField(version) + shortField(0) + shortField(method) + shortField(0)
                             + shortField(firstOfJanuary1980) + longField(qint64(checksum)) + longField(packed.size())
                             + longField(bytes.size()) + shortField(path.size()) + shortField(0);
    const QByteArray noCommentOrAttributes(10, '\0');
    // Must come before the entry is appended, while the size of m_entries is still the offset at
    // which its header will begin.
    m_directory += "PK\1\2" + shortField(version) + facts + noCommentOrAttributes + longField(m_entries.size()) + path;
    m_entries += "PK\3\4" + facts + path + packed;
}

QByteArray ZipWriter::finish() const
{
    // The directory follows the entries directly, so their total size is also its offset.
    return m_entries + m_directory + "PK\5\6" + longField(0) + shortField(m_count) + shortField(m_count)
           + longField(m_directory.size()) + longField(m_entries.size()) + shortField(0);
}

} // namespace parvalo::RichText
