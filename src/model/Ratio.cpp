/*
 * Splits the text at colons and needs exactly two whole numbers: "16:x:9" gives 16 by 9, while
 * "4:3:2" gives nothing.
 */
#include "model/Recipe.h"

#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

namespace parvalo {

std::optional<Ratio> Recipe::ratio(QStringView text)
{
    QList<qint64> sides;
    for (const QStringView piece : text.split(u':', Qt::SkipEmptyParts)) {
        if (const auto side = Numbers::integer(Unicode::trimSpaces(piece)))
            sides.append(*side);
    }
    if (sides.size() != 2)
        return {};
    return Ratio{sides[0], sides[1]};
}

} // namespace parvalo
