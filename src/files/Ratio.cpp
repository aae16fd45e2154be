/*
 * Divides the two sides of a colon-separated text. Exactly two numbers must remain, the second
 * above zero because it is the divisor.
 */
#include "files/Ratio.h"

#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

namespace parvalo::Engine {

std::optional<double> ratio(const QString& text)
{
    QList<double> sides;
    for (const QString& piece : text.split(u':')) {
        if (const auto side = Numbers::decimal(Unicode::trimSpaces(piece)))
            sides.append(*side);
    }
    if (sides.size() != 2 || sides[1] <= 0)
        return {};
    return sides[0] / sides[1];
}

} // namespace parvalo::Engine
