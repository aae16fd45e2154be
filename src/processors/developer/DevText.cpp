/*
 * Converts text to and from Base64, and reports or cleans up characters beyond ASCII. inspect()
 * and cleaned() both walk the text by code point and share the test for unusual spaces, but differ
 * on control characters: inspect() reports those beyond ASCII as hidden, while cleaned() has a
 * narrower test for what to drop.
 */
#include "processors/developer/DevText.h"

#include "platform/base/Cancellation.h"
#include "platform/base/CharacterData.h"
#include "processors/text/Encodings.h"
#include "processors/text/Scanning.h"

#include <QHash>

namespace parvalo::DevText {
namespace {

constexpr char32_t firstBeyondAscii = 0x80;
/// Greek, Cyrillic and fullwidth Latin.
constexpr std::pair<char32_t, char32_t> lookalikeScripts[] = {{0x0370, 0x03FF}, {0x0400, 0x04FF}, {0xFF21, 0xFF5A}};

bool isUnusualSpace(char32_t codePoint)
{
    return codePoint == 0x00A0 || codePoint == 0x2007 || codePoint == 0x202F || codePoint == 0x3000;
}

// The ASCII limit keeps tabs and ordinary line breaks from being reported.
bool isInvisible(char32_t codePoint)
{
    return codePoint >= firstBeyondAscii && (Unicode::isControl(codePoint) || CharacterData::isIgnorable(codePoint));
}

/// Control characters stay: some of them, such as the next-line mark, hold a text's lines apart.
bool isDroppedWhenCleaning(char32_t codePoint)
{
    return codePoint >= firstBeyondAscii
           && (CharacterData::isFormat(codePoint) || CharacterData::isIgnorable(codePoint));
}

// Hidden is tested first, so it wins over the script ranges. Those also hold signs that aren't
// letters, which count as other.
Finding::Kind kindOf(char32_t codePoint)
{
    if (isInvisible(codePoint) || isUnusualSpace(codePoint))
        return Finding::Kind::hidden;
    for (const auto& [first, last] : lookalikeScripts) {
        if (codePoint >= first && codePoint <= last && Unicode::isLetter(codePoint))
            return Finding::Kind::lookalike;
    }
    return Finding::Kind::other;
}

// Lowers each letter that follows a letter, so LATIN SMALL becomes Latin Small. A letter after a
// digit, space or hyphen stays as it is.
QString nameOf(char32_t codePoint)
{
    QString name = CharacterData::name(codePoint);
    for (qsizetype index = 1; index < name.size(); ++index) {
        if (name[index - 1].isLetter())
            name[index] = name[index].toLower();
    }
    return name.isEmpty() ? u"Unnamed"_s : name;
}

// Leaves id at 0, since the result is reused for each occurrence; inspect() sets the position.
Finding findingFor(char32_t codePoint)
{
    const Finding::Kind kind = kindOf(codePoint);
    return {.character = kind == Finding::Kind::hidden ? u"·"_s : Unicode::fromCodePoint(codePoint),
            .code = QString::asprintf("U+%04X", unsigned(codePoint)),
            .name = nameOf(codePoint),
            .kind = kind};
}

} // namespace

std::optional<QString> base64(const QString& text, bool decode, bool urlSafe)
{
    // urlSafe plays no part in decoding. Bytes that can't be decoded give nothing.
    if (decode) {
        const auto bytes = Encodings::base64UrlBytes(TextTools::withoutWhiteSpace(text));
        return bytes ? Unicode::decodeUtf8(*bytes) : std::nullopt;
    }
    if (urlSafe)
        return QString::fromLatin1(
            text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return Encodings::base64(text);
}

QList<Finding> inspect(const QString& text)
{
    QList<Finding> findings;
    QHash<char32_t, Finding> known; // Looking a name up is slow, and a long text has few different characters.
    qint64 position = 0;
    // index moves by UTF-16 units and position by code points, also past the skipped ASCII. In an
    // "a", an emoji and an "é", the "é" has position 2 but index 3.
    for (qsizetype index = 0; index < text.size(); ++position) {
        const char32_t codePoint = Unicode::nextCodePoint(text, index);
        if (codePoint < firstBeyondAscii)
            continue;
        checkCancellation();
        Finding& finding = known[codePoint];
        // A new entry has an empty code, and findingFor() always fills it in.
        if (finding.code.isEmpty())
            finding = findingFor(codePoint);
        finding.id = position;
        findings.append(finding);
    }
    return findings;
}

QString cleaned(const QString& text)
{
    QString kept;
    // Enough for the whole result, as no character is replaced by anything longer.
    kept.reserve(text.size());
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype start = index;
        const char32_t codePoint = Unicode::nextCodePoint(text, index);
        if (isUnusualSpace(codePoint))
            kept += u' ';
        else if (!isDroppedWhenCleaning(codePoint))
            kept += QStringView(text).sliced(start, index - start);
    }
    return kept;
}

} // namespace parvalo::DevText
