/*
 * Converts between whole seconds and internet date text, giving nothing for what is out of range
 * or malformed.
 */
#include "processors/text/Timestamps.h"

#include "platform/base/Regex.h"

#include <QDateTime>

namespace parvalo::Timestamps {

std::optional<QString> utcText(qint64 seconds)
{
    // Between these bounds the year has four digits, the form that seconds() reads.
    constexpr qint64 startOfYear1 = -62'135'596'800;
    constexpr qint64 endOfYear9999 = 253'402'300'799;
    if (seconds < startOfYear1 || seconds > endOfYear9999)
        return {};
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

std::optional<qint64> seconds(const QString& text)
{
    // The fraction is matched but not captured. Dropping it rounds down before 1970 too:
    // 1969-12-31T23:59:59.5Z gives -1.
    static const Regex form(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(?:\\.[0-9]+)?"
                            "(?:Z|([+-])([0-9]{2}):([0-9]{2}))\\z"_s);
    enum Group { year = 1, month, day, hour, minute, second, sign, offsetHours, offsetMinutes };
    const auto match = form.first(text);
    if (!match)
        return {};
    // With "Z" the offset groups are empty and toInt() gives 0, a valid offset of 00:00.
    const auto field = [&](Group group) { return match->text(group).toInt(); };
    const QDate date(field(year), field(month), field(day));
    const QTime time(field(hour), field(minute), field(second));
    const QTime offset(field(offsetHours), field(offsetMinutes));
    if (!date.isValid() || !time.isValid() || !offset.isValid())
        return {};
    // A zone ahead of UTC is subtracted: 2024-01-01T02:00:00+02:00 is 7200 seconds less than its
    // clock time read as UTC, so 1704067200.
    const int offsetSeconds = QTime(0, 0).secsTo(offset) * (match->text(sign) == u"-" ? -1 : 1);
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - offsetSeconds;
}

} // namespace parvalo::Timestamps
