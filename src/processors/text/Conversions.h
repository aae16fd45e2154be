#pragma once

#include <QString>

/// The text steps that read a whole text as one value and write it another way. Each throws a Problem, saying what
/// was expected, for a text that it can't read.
namespace parvalo::TextTools {

/// A signed 64-bit integer from one base to another, in capitals.
QString rebased(const QString& text, int from, int to);
QString utcOfSeconds(const QString& text);
/// Base64 of UTF-8 text, back to the text.
QString decodedBase64(const QString& text);
QString decodedPercent(const QString& text);
/// Refuses document types and entities rather than resolve them.
QString prettyXml(const QString& text);
/// The words, characters, lines and bytes.
QString counts(const QString& text);
/// Each run of spaces and tabs as one space.
QString collapsedSpaces(QStringView text);
/// Curly quotes, long dashes, ellipses and no-break spaces as keyboard characters.
QString plainPunctuation(QStringView text);
/// Every occurrence of the old text with the new, read from old=new.
QString replaced(const QString& text, const QString& rule);

} // namespace parvalo::TextTools
