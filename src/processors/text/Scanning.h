#pragma once

#include "platform/base/Unicode.h"

#include <span>

/// Small tools for going through a long text once.
namespace parvalo::TextTools {

struct Substitution {
    QStringView from;
    QStringView to;
};

/// Appends the text with the substitutions made from left to right; where several fit, the first is used.
/// QString::replace moves the rest of the text again and again, which takes minutes on a large file.
void appendSubstituted(QString& out, QStringView text, std::span<const Substitution> substitutions);
QString substituted(QStringView text, std::span<const Substitution> substitutions);
QString substituted(QStringView text, Substitution substitution);

/// The non-empty pieces between the separators. One that carries a combining mark is another character.
QList<QStringView> piecesBetween(QStringView text, QChar separator);
QString withoutWhiteSpace(QStringView text);
/// Whether it holds nothing but spaces and tabs.
bool isBlank(QStringView text);

void forEachCharacter(QStringView text, const auto& visit)
{
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = Unicode::characterEnd(text, start);
        visit(text.sliced(start, end - start));
        start = end;
    }
}

constexpr bool isAsciiLetter(QChar unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

constexpr bool isAsciiDigit(QChar unit)
{
    return unit >= u'0' && unit <= u'9';
}

constexpr bool isHexDigit(QChar unit)
{
    return isAsciiDigit(unit) || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
}

inline bool isAlphanumericOr(QChar unit, QStringView others)
{
    return isAsciiLetter(unit) || isAsciiDigit(unit) || others.contains(unit);
}

/// Whether the text holds only ASCII letters, ASCII digits and the other characters.
bool isAllAlphanumericOr(QStringView text, QStringView others);

} // namespace parvalo::TextTools
