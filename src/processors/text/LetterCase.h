#pragma once

#include <QStringList>

namespace parvalo::TextTools {

/// The runs of letters and digits, also cut where a capital follows a small letter: "helloWorld 2024" has three.
QStringList words(QStringView text);

QString snake(QStringView text);    ///< hello_big_world
QString kebab(QStringView text);    ///< hello-big-world
QString constant(QStringView text); ///< HELLO_BIG_WORLD
QString camel(QStringView text);    ///< helloBigWorld
QString pascal(QStringView text);   ///< HelloBigWorld

/// Lower case, but for the first letter of each run of characters between white space.
QString titleCase(QStringView text);
/// Lower case, but for the first letter of each sentence and line.
QString sentenceCase(QStringView text);
/// Letters without their diacritical marks. Vowel signs, emoji and symbols such as ≠ stay whole.
QString withoutAccents(QStringView text);

} // namespace parvalo::TextTools
