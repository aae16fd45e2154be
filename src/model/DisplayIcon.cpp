/*
 * Picks the icon of the first pipeline step whose tool has one, or none.
 */
#include "model/Recipe.h"

namespace parvalo {

std::optional<QString> Recipe::displayIcon() const
{
    for (const Step& step : pipeline) {
        if (const QStringView symbol = step.op.tool().icon; !symbol.isEmpty())
            return symbol.toString();
    }
    return {};
}

} // namespace parvalo
