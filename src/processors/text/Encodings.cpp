#include "processors/text/Encodings.h"

#include "platform/base/Problem.h"
#include "processors/text/Scanning.h"

#include <algorithm>

namespace parvalo::Encodings {

using namespace TextTools;

QString base64(QStringView text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QByteArray> base64Bytes(QStringView encoded)
{
    const qsizetype padding = encoded.endsWith(u"==") ? 2 : qsizetype(encoded.endsWith(u'='));
    if (encoded.size() % 4 != 0 || !isAllAlphanumericOr(encoded.chopped(padding), u"+/"))
        return {};
    return QByteArray::fromBase64(encoded.toLatin1());
}

std::optional<QByteArray> base64UrlBytes(QStringView encoded)
{
    static constexpr Substitution standardAlphabet[] = {{u"-", u"+"}, {u"_", u"/"}};
    const qsizetype paddedSize = (encoded.size() + 3) / 4 * 4;
    return base64Bytes(substituted(encoded, standardAlphabet).leftJustified(paddedSize, u'='));
}

QString percentEncoded(QStringView text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

bool hasValidEscapes(QStringView encoded)
{
    for (qsizetype sign = encoded.indexOf(u'%'); sign >= 0; sign = encoded.indexOf(u'%', sign + 1)) {
        if (sign + 2 >= encoded.size() || !isHexDigit(encoded[sign + 1]) || !isHexDigit(encoded[sign + 2]))
            return false;
    }
    return true;
}

std::optional<QString> percentDecoded(QStringView encoded)
{
    if (!hasValidEscapes(encoded))
        return {};
    return Unicode::decodeUtf8(QByteArray::fromPercentEncoding(encoded.toUtf8()));
}

QString hex(QStringView text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

} // namespace parvalo::Encodings

namespace parvalo::TextExtras {

using namespace TextTools;

QString unhex(const QString& text)
{
    static constexpr Substitution decorations[] = {{u"0x", u""}, {u"0X", u""}, {u":", u""}, {u"-", u""}};
    const QString digits = withoutWhiteSpace(substituted(text, decorations));
    if (digits.size() % 2 != 0 || !std::ranges::all_of(digits, isHexDigit))
        throw Problem(u"Use pairs of hex digits, such as 48 65 6c 6c 6f."_s);
    const auto decoded = Unicode::decodeUtf8(QByteArray::fromHex(digits.toLatin1()));
    if (!decoded)
        throw Problem(u"These bytes are not UTF-8 text."_s);
    return *decoded;
}

} // namespace parvalo::TextExtras
