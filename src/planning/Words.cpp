#include "planning/Words.h"

#include "platform/base/Unicode.h"

namespace parvalo::Words {

QStringList runs(QStringView text, bool (*belongs)(char32_t))
{
    QStringList found;
    bool isInRun = false;
    for (const QStringView character : Unicode::characters(text)) {
        const bool wasInRun = std::exchange(isInRun, belongs(Unicode::firstCodePoint(character)));
        if (isInRun && wasInRun)
            found.last().append(character);
        else if (isInRun)
            found.append(character.toString());
    }
    return found;
}

} // namespace parvalo::Words
