/*
 * Makes a new ICU formatter for each call, passes one date through it and turns ICU failures into
 * a Problem; between Qt and ICU a date travels as milliseconds since the epoch.
 */
#include "platform/base/Dates.h"

#include "platform/base/Icu.h"

#include <unicode/smpdtfmt.h>

#include <memory>

namespace parvalo::Dates {
namespace {

std::unique_ptr<icu::DateFormat> fixedFormat(QStringView pattern, Zone zone)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(Icu::view(pattern), icu::Locale("en_US_POSIX"), status);
    Icu::check(status);
    if (zone == Zone::utc)
        format->setTimeZone(*icu::TimeZone::getGMT());
    // Lenient parsing would roll 31 February over into March.
    format->setLenient(false);
    return format;
}

QString written(const icu::DateFormat& format, const QDateTime& date)
{
    icu::UnicodeString text;
    return Icu::toQString(format.format(UDate(date.toMSecsSinceEpoch()), text));
}

} // namespace

QString fixed(const QDateTime& date, QStringView pattern, Zone zone)
{
    return written(*fixedFormat(pattern, zone), date);
}

std::optional<QDateTime> parseFixed(QStringView text, QStringView pattern, Zone zone)
{
    icu::ParsePosition position;
    const UDate date = fixedFormat(pattern, zone)->parse(Icu::view(text), position);
    // Parsing stops at the first character that doesn't fit, so “2024-05-01x” by “yyyy-MM-dd” ends
    // at 10 of 11 and is refused. Empty text would pass as 0 of 0, hence its own test.
    if (text.isEmpty() || position.getIndex() != text.size())
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(date), Qt::UTC);
}

QString localised(const QDateTime& date, QStringView skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(Icu::view(skeleton), Icu::userLocale(), status));
    Icu::check(status);
    return written(*format, date);
}

} // namespace parvalo::Dates
