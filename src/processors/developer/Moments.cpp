/*
 * Reads a moment from a number or from written text, and lists it in several forms. Numbers are
 * tried first, and what isn't one goes to WrittenDate. All numeric input ends in
 * fromMilliseconds(), which checks the range before the cast to a 64-bit integer.
 */
#include "processors/developer/Moments.h"

#include "platform/base/LocalFormats.h"
#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"
#include "processors/developer/WrittenDate.h"
#include "processors/text/NumberText.h"

#include <cmath>

namespace parvalo::LiveTools {
namespace {

// From this size on, a number is taken as milliseconds: 1700000000 and 1700000000000 both mean the
// same moment in November 2023. As seconds, 1e11 would lie beyond the year 5000.
constexpr double leastMilliseconds = 1e11;
/// Three million years, about as far as ICU's calendar goes.
constexpr double farthestMilliseconds = 1e17;

std::optional<QDateTime> fromMilliseconds(long double milliseconds)
{
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > farthestMilliseconds)
        return {};
    // floor() goes to the earlier millisecond before 1970 too, where a plain cast would go towards
    // zero.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(milliseconds)), Qt::UTC);
}

/// QDateTime writes this form only for the years 1 to 9999.
QString isoText(const QDateTime& utc)
{
    const int year = utc.date().year();
    const bool isBeforeYear0 = year < -1; // Qt's calendar goes from -1 to 1.
    // Qt's year -1 becomes "0000" and -2 becomes "-0001", whose sign takes up the fifth place.
    return QString::asprintf(isBeforeYear0 ? "%05d" : "%04d", year < 0 ? year + 1 : year)
           + utc.toString(u"-MM-dd'T'HH:mm:ss'Z'");
}

} // namespace

std::optional<QDateTime> unixDate(double seconds)
{
    // 1.001 is held as a shade less, which mustn't be rounded down to 1.000.
    const long double nearest = std::round(seconds * 1000.0L);
    // For 1.001 the nearest is 1001, which divides back to the same double and is used. For 1.0019
    // it is 1002, which doesn't, so 1001.9 goes on and is rounded down to 1001.
    return fromMilliseconds(double(nearest) / 1000 == seconds ? nearest : seconds * 1000.0L);
}

std::optional<QDateTime> date(const QString& text, const QDateTime& now)
{
    static const Regex dayAlone(u"[0-9]{4}-[0-9]{2}-[0-9]{2}"_s);
    const QString trimmed = Unicode::trimWhiteSpace(text);
    if (const auto number = TextTools::floatingPoint(trimmed))
        return std::abs(*number) >= leastMilliseconds ? fromMilliseconds(*number) : unixDate(*number);
    // A day alone means midnight UTC here. WrittenDate would put it at noon, local time.
    return WrittenDate::find(dayAlone.matchesWhole(trimmed) ? trimmed + u"T00:00:00Z"_s : trimmed, now);
}

NamedValues rows(const QDateTime& date, const QDateTime& now)
{
    const qint64 milliseconds = date.toMSecsSinceEpoch();
    // Division drops towards zero, so a negative remainder takes one more off: -1 ms is second -1,
    // while -1000 ms has no remainder and is -1 as well.
    const qint64 seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
    return {{u"Unix seconds"_s, QString::number(seconds)},
            {u"Unix milliseconds"_s, QString::number(milliseconds)},
            {u"ISO 8601 (UTC)"_s, isoText(date.toUTC())},
            {u"Local"_s, LocalFormats::fullDate(date)},
            {u"Relative"_s, std::abs(now.msecsTo(date)) < 1000 ? u"now"_s : LocalFormats::relative(date, now)}};
}

} // namespace parvalo::LiveTools
