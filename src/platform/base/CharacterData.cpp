/*
 * Asks ICU for a code point's name and for two of its properties.
 */
#include "platform/base/CharacterData.h"

#include <unicode/uchar.h>

namespace parvalo::CharacterData {

QString name(char32_t codePoint)
{
    constexpr int longestName = 128;
    for (const UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS}) {
        char letters[longestName];
        UErrorCode status = U_ZERO_ERROR;
        const int length = u_charName(UChar32(codePoint), choice, letters, longestName, &status);
        // No name gives length 0, and one too long for the buffer an error; both lead to the next
        // choice. The length is passed on because a name that fills the buffer has no closing
        // null.
        if (U_SUCCESS(status) && length > 0)
            return QString::fromLatin1(letters, length);
    }
    return {};
}

bool isIgnorable(char32_t codePoint)
{
    return u_hasBinaryProperty(UChar32(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isFormat(char32_t codePoint)
{
    return u_charType(UChar32(codePoint)) == U_FORMAT_CHAR;
}

} // namespace parvalo::CharacterData
