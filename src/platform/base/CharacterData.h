#pragma once

#include <QString>

/// What the Unicode Character Database says about one code point.
namespace parvalo::CharacterData {

/// "ZERO WIDTH SPACE", or else its alias. Empty when it has neither.
QString name(char32_t codePoint);
/// Whether it is drawn as nothing where it isn't understood: Default_Ignorable_Code_Point.
bool isIgnorable(char32_t codePoint);
/// Of the general category Format (Cf): marks that steer a text's layout and aren't drawn themselves.
bool isFormat(char32_t codePoint);

} // namespace parvalo::CharacterData
