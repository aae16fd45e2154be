/*
 * Cuts, compares, normalises, case-maps and decodes UTF-16 text, with ICU for the Unicode rules
 * and shortcuts for simple text. Indexes and sizes are in UTF-16 units, while the counts given to
 * prefix() and suffix() are in characters. The functions that walk by character step with
 * characterEnd(), which asks ICU only when a combining mark or a later code point is near.
 * equal(), less() and contains() compare nfc() forms, while replaced() matches character by
 * character on nfd() forms so that it can copy the rest unchanged. The one thing kept between
 * calls is a break iterator for each thread.
 */
#include "platform/base/Unicode.h"

#include "platform/base/Icu.h"
#include "platform/base/LargeBuffers.h"

#include <QStringMatcher>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace parvalo::Unicode {
namespace {

/// Below the combining marks no code point joins another, CR LF apart.
constexpr char16_t firstCombiningMark = 0x300;

qsizetype characterEndByRules(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    // setText() changes the iterator, so threads can't share one. Keeping it saves creating it for
    // each character.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText view = UTEXT_INITIALIZER;
    utext_openUChars(&view, text.utf16(), text.size(), &status);
    Icu::check(status);
    breaks->setText(&view, status);
    // The view starts at the character in question, so the first boundary after 0 is that
    // character's length.
    const qsizetype end = breaks->next();
    utext_close(&view);
    return end;
}

QString normalised(const QString& text, const icu::Normalizer2* (*form)(UErrorCode&))
{
    // ASCII is the same in all the normal forms.
    if (isAscii(text))
        return text;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normaliser = form(status);
    Icu::check(status);
    const icu::UnicodeString source = Icu::view(text);
    // When the quick check vouches for the whole text, it is returned as it is, with no new string
    // built.
    if (normaliser->spanQuickCheckYes(source, status) == source.length())
        return text;
    return Icu::toQString(normaliser->normalize(source, status));
}

QString caseMapped(QStringView text, decltype(&u_strToUpper) map)
{
    QString result(text.size(), Qt::Uninitialized);
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        // ICU returns the length it needs even when the buffer is too short, so a second pass
        // fits. Upper-casing "ß" starts with one unit, learns that "SS" needs two, and goes round
        // again. The empty locale name selects the root rules, whatever the system's language.
        result.resize(map(reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), text.utf16(),
                          int32_t(text.size()), "", &status));
        if (status != U_BUFFER_OVERFLOW_ERROR)
            return result;
    }
}

/// Where a run of whole characters from `start` that equals the decomposed `part` ends, or -1.
qsizetype matchEnd(QStringView text, qsizetype start, QStringView part)
{
    qsizetype index = start;
    while (!part.isEmpty() && index < text.size()) {
        const qsizetype end = characterEnd(text, index);
        QStringView character = text.sliced(index, end - index);
        QString decomposed;
        if (!isAscii(character)) {
            decomposed = nfd(character.toString());
            character = decomposed;
        }
        // A character must match as a whole. Looking for "e" in "é" fails here, since "é"
        // decomposes to two units and the one unit left in `part` can't start with them.
        if (!part.startsWith(character))
            return -1;
        part = part.sliced(character.size());
        index = end;
    }
    // The text may run out before `part` does, which is no match.
    return part.isEmpty() ? index : -1;
}

/// QString::replace moves the rest of the text after every 1,024 matches, which takes minutes on a large file.
QString replacedLiterally(QStringView text, QStringView part, QStringView replacement)
{
    const QStringMatcher matcher(part);
    QString result;
    for (qsizetype start = matcher.indexIn(text); start >= 0; start = matcher.indexIn(text)) {
        result.append(text.first(start)).append(replacement);
        text = text.sliced(start + part.size());
    }
    return result.append(text);
}

} // namespace

bool isAscii(QStringView text)
{
    // A unit of 0x80 or more leaves a high bit set in the sum of all bits. An empty text counts as
    // ASCII.
    char16_t bits = 0;
    for (const QChar unit : text)
        bits |= unit.unicode();
    return bits < 0x80;
}

char32_t firstCodePoint(QStringView text)
{
    qsizetype index = 0;
    return text.isEmpty() ? 0 : nextCodePoint(text, index);
}

char32_t nextCodePoint(QStringView text, qsizetype& index)
{
    // `index` must be inside the text. A surrogate pair moves it by two, and a surrogate without
    // its partner is returned as it stands.
    const QChar unit = text[index++];
    if (unit.isHighSurrogate() && index < text.size() && text[index].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[index++]);
    return unit.unicode();
}

QString fromCodePoint(char32_t codePoint)
{
    return QStringView(QChar::fromUcs4(codePoint)).toString();
}

bool containsCodePoint(QStringView text, bool (*test)(char32_t))
{
    for (qsizetype index = 0; index < text.size();) {
        if (test(nextCodePoint(text, index)))
            return true;
    }
    return false;
}

bool isSpaceOrTab(char32_t codePoint)
{
    if (codePoint < 0x80)
        return codePoint == ' ' || codePoint == '\t';
    return u_charType(UChar32(codePoint)) == U_SPACE_SEPARATOR;
}

bool isLineBreak(char32_t codePoint)
{
    return (codePoint >= 0x0A && codePoint <= 0x0D) || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

bool isWhiteSpace(char32_t codePoint)
{
    return isSpaceOrTab(codePoint) || isLineBreak(codePoint);
}

bool isControl(char32_t codePoint)
{
    const auto type = u_charType(UChar32(codePoint));
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

bool isLetter(char32_t codePoint)
{
    return u_isUAlphabetic(UChar32(codePoint));
}

bool isNumber(char32_t codePoint)
{
    // This is wider than the decimal digits: "²" and "½" count too.
    return u_getIntPropertyValue(UChar32(codePoint), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isUppercase(char32_t codePoint)
{
    return u_isUUppercase(UChar32(codePoint));
}

bool isLowercase(char32_t codePoint)
{
    return u_isULowercase(UChar32(codePoint));
}

qsizetype characterEnd(QStringView text, qsizetype index)
{
    // Also answers for an index at the end, which lets capitalised() take an empty text.
    if (index + 1 >= text.size())
        return text.size();
    const char16_t unit = text[index].unicode();
    const char16_t following = text[index + 1].unicode();
    if (unit < firstCombiningMark && following < firstCombiningMark)
        return index + (unit == '\r' && following == '\n' ? 2 : 1);
    return index + characterEndByRules(text.sliced(index));
}

QList<QStringView> characters(QStringView text)
{
    QList<QStringView> result;
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype end = characterEnd(text, index);
        result.append(text.sliced(index, end - index));
        index = end;
    }
    return result;
}

qsizetype count(QStringView text)
{
    qsizetype total = 0;
    for (qsizetype index = 0; index < text.size(); index = characterEnd(text, index))
        ++total;
    return total;
}

QString prefix(QStringView text, qsizetype characters)
{
    qsizetype index = 0;
    // Asking for more characters than there are gives the whole text, and a negative number gives
    // none.
    for (; characters > 0 && index < text.size(); --characters)
        index = characterEnd(text, index);
    return text.first(index).toString();
}

QString suffix(QStringView text, qsizetype characters)
{
    // Measures what comes before the suffix and cuts it off: for the last 2 characters of "abcde",
    // the prefix of 5 - 2 = 3 is dropped and "de" stays. When more are asked for than there are,
    // the prefix is empty and the whole text is returned.
    return text.sliced(prefix(text, count(text) - characters).size()).toString();
}

bool isLetterOrNumber(QStringView character)
{
    const char32_t first = firstCodePoint(character);
    return isLetter(first) || isNumber(first);
}

QStringView trimmedView(QStringView text, bool (*isTrimmed)(char32_t))
{
    // The test sees one UTF-16 unit at a time. That is enough for spaces and line breaks, which
    // all lie below U+10000, but a test for higher code points would see only surrogates.
    while (!text.isEmpty() && isTrimmed(text.front().unicode()))
        text = text.sliced(1);
    while (!text.isEmpty() && isTrimmed(text.back().unicode()))
        text.chop(1);
    return text;
}

QString trimSpaces(QStringView text)
{
    return trimmedView(text, isSpaceOrTab).toString();
}

QString trimWhiteSpace(QStringView text)
{
    return trimmedView(text, isWhiteSpace).toString();
}

QString nfc(const QString& text)
{
    return normalised(text, icu::Normalizer2::getNFCInstance);
}

QString nfd(const QString& text)
{
    return normalised(text, icu::Normalizer2::getNFDInstance);
}

QString nfkc(const QString& text)
{
    return normalised(text, icu::Normalizer2::getNFKCInstance);
}

bool equal(const QString& left, const QString& right)
{
    // Identical texts, the cheap case, are settled before anything is normalised.
    return left == right || nfc(left) == nfc(right);
}

int compareCodePoints(QStringView left, QStringView right)
{
    const auto [a, b] = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
    // One text is the start of the other, or they are the same. "ab" against "abc" gives 0 - 1 =
    // -1, and two equal texts give 0.
    if (a == left.end() || b == right.end())
        return int(b == right.end()) - int(a == left.end());
    // Surrogates stand for code points above U+FFFF, so they are lifted past all other units.
    // U+1F600 begins with 0xD83D and ranks as 0x1D83D, after U+FF01, although 0xD83D is the
    // smaller unit.
    const auto rank = [](QChar unit) { return unit.unicode() + (unit.isSurrogate() ? 0x10000 : 0); };
    return rank(*a) - rank(*b);
}

bool less(const QString& left, const QString& right)
{
    return compareCodePoints(nfc(left), nfc(right)) < 0;
}

bool contains(const QString& text, const QString& part)
{
    return nfc(text).contains(nfc(part));
}

QString replaced(const QString& text, const QString& part, const QString& replacement)
{
    // An empty part would match without moving forward, and the loops that follow would never end.
    if (part.isEmpty())
        return text;
    if (isAscii(text) && isAscii(part))
        return replacedLiterally(text, part, replacement);

    const QString decomposed = nfd(part);
    QString result;
    qsizetype copied = 0;
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype end = matchEnd(text, index, decomposed);
        if (end < 0) {
            index = characterEnd(text, index);
            continue;
        }
        // First comes the untouched stretch since the last match, in its original spelling. The
        // search then goes on behind the match, so matches don't overlap and replacements aren't
        // searched again.
        result.append(QStringView(text).sliced(copied, index - copied)).append(replacement);
        index = copied = end;
    }
    return result.append(QStringView(text).sliced(copied));
}

QString upper(QStringView text)
{
    return caseMapped(text, u_strToUpper);
}

QString lower(QStringView text)
{
    return caseMapped(text, u_strToLower);
}

QString capitalised(QStringView text)
{
    const qsizetype first = characterEnd(text, 0);
    return upper(text.first(first)) + lower(text.sliced(first));
}

QString slug(QStringView text)
{
    const QString lowered = lower(text);
    QString result;
    bool separated = false;
    for (qsizetype index = 0; index < lowered.size();) {
        const qsizetype end = characterEnd(lowered, index);
        const QStringView character = QStringView(lowered).sliced(index, end - index);
        index = end;
        if (!isLetterOrNumber(character)) {
            // The gap is only remembered here, and its hyphen is written when another letter or
            // number follows. So there is none at either end, and a run of signs gives just one: "
            // Hello, World!" becomes "hello-world".
            separated = !result.isEmpty();
            continue;
        }
        if (std::exchange(separated, false))
            result.append(u'-');
        result.append(character);
    }
    return result;
}

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    // An empty text is a valid result, unlike the empty optional that reports a failure.
    if (bytes.isEmpty())
        return u""_s;
    // ICU takes its lengths as 32-bit integers, so longer input is refused before the casts below.
    if (bytes.size() > INT32_MAX)
        return {};
    QString text;
    reserveLarge(text, bytes.size());
    // UTF-8 never has fewer bytes than its text has UTF-16 units, so one unit for each byte is
    // enough room. "é" takes 2 bytes and 1 unit, an emoji such as U+1F600 4 bytes and 2 units, and
    // the surplus is cut off at the end.
    text.resize(bytes.size());
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(reinterpret_cast<UChar*>(text.data()), int32_t(text.size()), &length, bytes.data(),
                  int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    text.truncate(length);
    return text;
}

} // namespace parvalo::Unicode
