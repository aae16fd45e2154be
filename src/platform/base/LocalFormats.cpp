/*
 * Formats dates, distances in time, numbers and unit names through ICU in the user's locale. ICU
 * reports errors through a status that later calls leave alone once it is a failure, so one check
 * after several calls covers them all. Both number functions go through written(), which applies
 * the locale last.
 */
#include "platform/base/LocalFormats.h"

#include "platform/base/Icu.h"
#include "platform/base/Unicode.h"

#include <QDateTime>

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>

#include <memory>

namespace parvalo::LocalFormats {
namespace {

struct Distance {
    qint64 count;
    URelativeDateTimeUnit unit;
};

// Expects `earlier` not to be after `later`, and both in the same time zone, since it compares
// calendar fields. A month counts once its day and time are reached: January 31 to February 28 at
// the same hour is 0 months, and so comes out as 4 weeks.
Distance distanceBetween(const QDateTime& earlier, const QDateTime& later)
{
    const QDate from = earlier.date();
    const QDate to = later.date();
    const bool lastMonthIsWhole = std::pair(to.day(), later.time()) >= std::pair(from.day(), earlier.time());
    const qint64 months =
        (qint64(to.year()) - from.year()) * 12 + to.month() - from.month() - (lastMonthIsWhole ? 0 : 1);
    const qint64 seconds = earlier.secsTo(later);
    const Distance largestFirst[] = {
        {months / 12, UDAT_REL_UNIT_YEAR},       {months, UDAT_REL_UNIT_MONTH},
        {seconds / 604'800, UDAT_REL_UNIT_WEEK}, {seconds / 86'400, UDAT_REL_UNIT_DAY},
        {seconds / 3600, UDAT_REL_UNIT_HOUR},    {seconds / 60, UDAT_REL_UNIT_MINUTE},
    };
    // The first unit that fits at least once wins and the rest is dropped: 90 minutes are 1 hour.
    // Below a minute the seconds remain, 0 included.
    for (const Distance& distance : largestFirst) {
        if (distance.count > 0)
            return distance;
    }
    return {seconds, UDAT_REL_UNIT_SECOND};
}

QString written(const icu::number::UnlocalizedNumberFormatter& format, double value)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = format.locale(Icu::userLocale()).formatDouble(value, status).toString(status);
    Icu::check(status);
    return Icu::toQString(text);
}

} // namespace

QString fullDate(const QDateTime& date)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kFull, icu::DateFormat::kLong, Icu::userLocale()));
    // Gregorian throughout, like ISO 8601. ICU would switch to the Julian calendar before 1582.
    icu::GregorianCalendar calendar(Icu::userLocale(), status);
    calendar.setGregorianChange(-U_DATE_MAX, status);
    // The factory takes no status and returns null on failure, so that is turned into an error
    // here, before the format is used.
    Icu::check(format ? status : U_MISSING_RESOURCE_ERROR);
    format->setCalendar(calendar);
    icu::UnicodeString text;
    return Icu::toQString(format->format(UDate(date.toMSecsSinceEpoch()), text));
}

QString relative(const QDateTime& date, const QDateTime& now)
{
    const auto [count, unit] = distanceBetween(std::min(date, now).toUTC(), std::max(date, now).toUTC());
    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter format(Icu::userLocale(), status);
    icu::UnicodeString text;
    // The distance has no direction, so the sign adds it: negative for the past. Negating the
    // double, not the integer, keeps a sign even on 0, for a date less than a second ago.
    format.formatNumeric(date < now ? -double(count) : double(count), unit, text, status);
    Icu::check(status);
    return Icu::toQString(text);
}

QString significant(double value, int mostDigits, Grouping grouping)
{
    return written(icu::number::NumberFormatter::with()
                       .precision(icu::number::Precision::maxSignificantDigits(mostDigits))
                       .grouping(grouping == Grouping::local ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
                       .sign(UNUM_SIGN_NEGATIVE),
                   value);
}

QString pluralUnitName(const char* identifier)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::MeasureUnit unit = icu::MeasureUnit::forIdentifier(identifier, status);
    Icu::check(status);
    // ICU names a unit only after a quantity.
    const auto bare = icu::number::NumberFormatter::with();
    // Writes 2 of the unit to get a plural, then takes away the 2 as the same locale writes it, in
    // whatever digits, and the space left beside it.
    return Unicode::trimSpaces(
        written(bare.unit(unit).unitWidth(UNUM_UNIT_WIDTH_FULL_NAME), 2).remove(written(bare, 2)));
}

} // namespace parvalo::LocalFormats
