/*
 * Gives an operation's number limits and suggested values, its own table entry winning over
 * defaults chosen by unit.
 */
#include "model/Op.h"

namespace parvalo {

Op::Range Op::range() const
{
    const Tool& entry = tool();
    if (entry.range)
        return *entry.range;
    // An operation without a number counts as pixels here and gets 1 to 8192.
    const QStringView unit = entry.number ? entry.number->unit : u"px";
    if (unit == u"%")
        return {1, 100};
    return {1, unit == u"px" ? 8192 : 999'999};
}

QList<qint64> Op::presets() const
{
    const Tool& entry = tool();
    if (!entry.number)
        return {};
    if (entry.presets.size() > 0)
        return entry.presets;
    if (entry.number->unit == u"%")
        return {60, 70, 80, 85, 90, 95};
    return {800, 1200, 1600, 2048};
}

} // namespace parvalo
