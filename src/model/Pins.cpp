/*
 * Reads the favourites as a set, so a repeated entry counts once and the stored order is lost.
 */
#include "model/Pins.h"

#include "platform/base/Json.h"
#include "platform/base/Settings.h"

namespace parvalo::Pins {

QSet<QString> decode(const QByteArray& data)
{
    const QStringList ids = Json::tryParse(data).value_or(Json()).strings().value_or(QStringList());
    return {ids.begin(), ids.end()};
}

QSet<QString> stored()
{
    return decode(Settings::pins.value());
}

} // namespace parvalo::Pins
