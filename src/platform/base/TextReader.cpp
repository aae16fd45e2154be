#include "platform/base/TextReader.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Unicode.h"

namespace parvalo {
namespace {

/// How many of the bytes make whole characters: all but a lead byte at the end whose continuation bytes haven't all
/// come yet. Bytes that could never make one are left to the decoder to refuse.
qsizetype wholeCharacters(QByteArrayView bytes)
{
    constexpr qsizetype longestCharacter = 4;
    for (qsizetype back = 1; back < longestCharacter && back <= bytes.size(); ++back) {
        const auto byte = uchar(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

} // namespace

TextReader::TextReader(const QString& path, qint64 blockBytes)
    : m_path(path)
    , m_file(OpenFile::forReading(path))
    , m_blockBytes(blockBytes)
{
}

QString TextReader::next()
{
    QString text;
    while (text.isEmpty() && !m_atEnd) {
        checkCancellation();
        const QByteArray block = m_file.read(m_blockBytes);
        m_atEnd = block.size() < m_blockBytes;
        const QByteArray bytes = m_unfinished + block;
        const qsizetype whole = m_atEnd ? bytes.size() : wholeCharacters(bytes);
        m_unfinished = bytes.sliced(whole);
        auto decoded = Unicode::decodeUtf8(QByteArrayView(bytes).first(whole));
        if (!decoded)
            throw Files::notUtf8(m_path);
        text = *std::move(decoded);
        if (m_atStart && !text.isEmpty()) {
            m_atStart = false;
            if (text.startsWith(QChar::ByteOrderMark))
                text.remove(0, 1);
        }
    }
    return text;
}

} // namespace parvalo
