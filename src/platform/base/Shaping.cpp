/*
 * Sorts code points by range first and by script after that: Arabic U+0627 is caught by the range,
 * while Han U+4E00 passes it and is found among the plain scripts.
 */
#include "platform/base/Shaping.h"

#include <QChar>

#include <algorithm>

namespace parvalo::Unicode {

bool needsShaping(char32_t character)
{
    // These blocks count whole, with the marks and punctuation that their scripts share.
    constexpr char32_t firstOfHebrew = 0x0590;
    constexpr char32_t pastIndicAndAsian = 0x1D00;
    if (character >= firstOfHebrew && character < pastIndicAndAsian)
        return true;

    constexpr QChar::Script plainScripts[] = {
        QChar::Script_Unknown,  QChar::Script_Inherited, QChar::Script_Common,   QChar::Script_Latin,
        QChar::Script_Greek,    QChar::Script_Cyrillic,  QChar::Script_Armenian, QChar::Script_Han,
        QChar::Script_Hiragana, QChar::Script_Katakana,  QChar::Script_Hangul,
    };
    // The zero width joiner U+200D has the script Inherited, which counts as plain, so it needs
    // this test of its own.
    return QChar::joiningType(character) == QChar::Joining_Causing
           || std::ranges::count(plainScripts, QChar::script(character)) == 0;
}

} // namespace parvalo::Unicode
