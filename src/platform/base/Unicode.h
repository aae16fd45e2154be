#pragma once

#include "platform/base/Literals.h"

#include <QList>
#include <QStringList>

#include <optional>

/// Text as a person sees it. A "character" is an extended grapheme cluster, so CR LF and a flag are one each, and
/// canonically equivalent texts are equal. Views that are returned point into the text that was passed.
namespace parvalo::Unicode {

bool isAscii(QStringView text);

// Code points.
char32_t firstCodePoint(QStringView text); ///< 0 for an empty text.
/// The code point at `index`, which is moved past it.
char32_t nextCodePoint(QStringView text, qsizetype& index);
QString fromCodePoint(char32_t codePoint);
bool containsCodePoint(QStringView text, bool (*test)(char32_t));

bool isSpaceOrTab(char32_t codePoint); ///< The space separators and U+0009.
bool isLineBreak(char32_t codePoint);  ///< U+000A to U+000D, U+0085, U+2028 and U+2029.
bool isWhiteSpace(char32_t codePoint); ///< Either of the two above.
bool isControl(char32_t codePoint);    ///< Control and format characters.
bool isLetter(char32_t codePoint);     ///< Alphabetic, in any script.
bool isNumber(char32_t codePoint);     ///< Has a numeric value, in any script.
bool isUppercase(char32_t codePoint);
bool isLowercase(char32_t codePoint);

// Characters.
/// Where the character that starts at `index` ends.
qsizetype characterEnd(QStringView text, qsizetype index);
QList<QStringView> characters(QStringView text);
qsizetype count(QStringView text);
QString prefix(QStringView text, qsizetype characters);
QString suffix(QStringView text, qsizetype characters);
/// Judged by the character's first code point, so that a letter keeps its accents.
bool isLetterOrNumber(QStringView character);

// Trimming, at both ends.
QStringView trimmedView(QStringView text, bool (*isTrimmed)(char32_t));
QString trimSpaces(QStringView text);     ///< Spaces and tabs.
QString trimWhiteSpace(QStringView text); ///< Line breaks as well.

// Canonical equivalence. To hash or sort many texts, take nfc() of each once and compare those.
QString nfc(const QString& text);
QString nfd(const QString& text);
QString nfkc(const QString& text);
bool equal(const QString& left, const QString& right);
/// Negative, zero or positive, by code point (QString's own order puts emoji before U+E000 to U+FFFF).
int compareCodePoints(QStringView left, QStringView right);
bool less(const QString& left, const QString& right);
bool contains(const QString& text, const QString& part);
/// Replaces every run of whole characters that is canonically equal to `part`. The rest is left as it was written.
QString replaced(const QString& text, const QString& part, const QString& replacement);

// Full case mapping, the same in every locale.
QString upper(QStringView text);
QString lower(QStringView text);
/// The first character in upper case and the rest in lower case.
QString capitalised(QStringView text);
/// The runs of letters and numbers in lower case, joined with hyphens.
QString slug(QStringView text);

/// The text of well-formed UTF-8, and nothing for any other bytes. A byte-order mark stays in the text.
std::optional<QString> decodeUtf8(QByteArrayView bytes);

} // namespace parvalo::Unicode
