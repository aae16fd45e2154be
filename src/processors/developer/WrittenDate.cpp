/*
 * Finds a date and a time in free text, each by its own set of patterns, and joins them into one
 * moment. The day is looked for first, because its place in the text decides where the time is
 * looked for. A missing day or time is filled in, but a day or time that was found and can't exist
 * makes the whole result empty. All patterns ignore case, so matched words are put in lower case
 * before they are looked up.
 */
#include "processors/developer/WrittenDate.h"

#include "platform/base/Regex.h"

#include <QLocale>

namespace parvalo::WrittenDate {
namespace {

using Match = Regex::Match;

// Positions in these three lists are used as numbers: a month's plus 1, a weekday's plus 1 with
// Monday first as in Qt, and a near day's minus 1 as the days from today.
const QStringList months = u"jan feb mar apr may jun jul aug sep oct nov dec"_s.split(u' ');
const QStringList weekdays = u"monday tuesday wednesday thursday friday saturday sunday"_s.split(u' ');
const QStringList nearDays = u"yesterday today tomorrow"_s.split(u' ');
/// Those of e-mail headers and a few more, with their hours from UTC.
const QHash<QString, int> zones{{u"z"_s, 0},    {u"utc"_s, 0},  {u"gmt"_s, 0},  {u"bst"_s, 1},  {u"cet"_s, 1},
                                {u"cest"_s, 2}, {u"est"_s, -5}, {u"edt"_s, -4}, {u"cst"_s, -6}, {u"cdt"_s, -5},
                                {u"mst"_s, -7}, {u"mdt"_s, -6}, {u"pst"_s, -8}, {u"pdt"_s, -7}};

const QString monthPattern = u"(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|"
                             "sep(?:t|tember)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\\b\\.?"_s;
// The last check keeps the hour of "Dec 9:00" from being read as a day.
const QString dayPattern = uR"(([0-9]{1,2})(?:st|nd|rd|th)?\b(?!:))"_s;
// Optional, but it always adds one group, which withMonthName() expects to be the third.
const QString yearPattern = uR"((?:[,\s/-]+([0-9]{4})\b)?)"_s;

Regex form(const QString& pattern)
{
    return Regex(pattern, {.ignoreCase = true});
}

int numberIn(const Match& match, int group)
{
    return match.text(group).toInt();
}

QDate withMonthName(const Match& match, int day, int month, QDate today)
{
    constexpr int year = 3;
    // Without a year it is this year, even if the day has passed. An impossible day such as 31
    // February gives an invalid date, which find() turns into nothing.
    return {match.has(year) ? numberIn(match, year) : today.year(),
            int(months.indexOf(match.text(month).left(3).toLower())) + 1, numberIn(match, day)};
}

/// "1/2/2026" is read in the order of the person's region, unless only the other order makes a date.
QDate fromDigits(const Match& match, QDate)
{
    const QDate dayFirst(numberIn(match, 4), numberIn(match, 3), numberIn(match, 1));
    const QDate monthFirst(numberIn(match, 4), numberIn(match, 1), numberIn(match, 3));
    const bool prefersMonth = match.text(2) != u"." && QLocale().dateFormat(QLocale::ShortFormat).startsWith(u'M');
    // "13/2/2026" is 13 February everywhere, as there is no month 13. With dots the day comes
    // first in any region, so "1.2.2026" is 1 February, yet "2.13.2026" can only be 13 February.
    return monthFirst.isValid() && (prefersMonth || !dayFirst.isValid()) ? monthFirst : dayFirst;
}

QDate fromWeekday(const Match& match, QDate today)
{
    // Gives 0 to 6 days; the added 7 keeps the left side of the remainder positive. On a
    // Wednesday, "Monday" is 1 + 7 − 3 = 5 days ahead and "last Monday" is 5 − 7 = −2.
    const int ahead = int(weekdays.indexOf(match.text(2).toLower()) + 1 - today.dayOfWeek() + 7) % 7;
    const QString which = match.text(1).toLower();
    // "next" matters only when today is that weekday: it then means a week from now and not today.
    return today.addDays(which == u"last" ? ahead - 7 : which == u"next" && ahead == 0 ? 7 : ahead);
}

struct DayForm {
    Regex pattern;
    QDate (*read)(const Match&, QDate today);
};

struct Day {
    Match match;
    QDate date;
};

// The match that starts first in the text wins. On a tie the form listed first stays, so the order
// of the lists matters.
std::optional<Day> earliest(const QList<DayForm>& forms, const QString& text, QDate today)
{
    std::optional<Day> found;
    for (const auto& [pattern, read] : forms) {
        if (const auto match = pattern.first(text); match && (!found || match->start() < found->match.start()))
            found = Day{*match, read(*match, today)};
    }
    return found;
}

std::optional<Day> findDay(const QString& text, QDate today)
{
    // The form with the year after the time must stay ahead of the plain month and day, which
    // starts at the same place but would miss the year. It only looks ahead at the time, so the
    // match ends before it and findTime() can still read it.
    static const QList<DayForm> calendarDays{
        {form(uR"(\b([0-9]{4})[-/.]([0-9]{1,2})[-/.]([0-9]{1,2})(?![0-9]))"_s),
         [](const Match& match, QDate) { return QDate(numberIn(match, 1), numberIn(match, 2), numberIn(match, 3)); }},
        {form(uR"(\b([0-9]{1,2})([-/.])([0-9]{1,2})\2([0-9]{4})\b)"_s), fromDigits},
        {form(uR"((?<![:\w])%1[.\s/-]+(?:of\s+)?%2%3)"_s.arg(dayPattern, monthPattern, yearPattern)),
         [](const Match& match, QDate today) { return withMonthName(match, 1, 2, today); }},
        // As the date command writes it, with the year after the time.
        {form(uR"(\b%1\s+%2(?=\s+[0-9:]{8}\s+(?:\S+\s+)?([0-9]{4})\b))"_s.arg(monthPattern, dayPattern)),
         [](const Match& match, QDate today) { return withMonthName(match, 2, 1, today); }},
        {form(uR"(\b%1\s+%2%3)"_s.arg(monthPattern, dayPattern, yearPattern)),
         [](const Match& match, QDate today) { return withMonthName(match, 2, 1, today); }},
    };
    static const QList<DayForm> namedDays{
        {form(uR"(\b(?:%1)\b)"_s.arg(nearDays.join(u'|'))),
         [](const Match& match, QDate today) { return today.addDays(nearDays.indexOf(match.text().toLower()) - 1); }},
        {form(uR"(\b(?:(next|last)\s+)?(%1)\b)"_s.arg(weekdays.join(u'|'))), fromWeekday},
    };
    // In "Friday, 12 December" the weekday is only an ornament.
    const auto day = earliest(calendarDays, text, today);
    return day ? day : earliest(namedDays, text, today);
}

// These are the group numbers of the pattern in findTime(), and a new group there shifts them.
enum TimeGroup { hour = 1, minute, second, fraction, halfOfDay, zone, sign, offsetHours, offsetMinutes };

std::optional<Match> findTime(const QString& text)
{
    // A number is a time only with minutes or am/pm after it. The check before the hour keeps the
    // "01:00" of "+01:00" from being taken for one.
    static const Regex time =
        form(uR"((?<![0-9:+-])([0-9]{1,2})(?=:[0-9]{2}|\s?[ap]\.?m\b)(?::([0-9]{2})(?::([0-9]{2})(?:[.,]([0-9]+))?)?)?)"
             R"((?:\s?([ap])\.?m\b\.?)?(?:\s?(%1)\b)?(?:\s?([+-])([0-9]{1,2}):?([0-9]{2})?\b)?)"_s.arg(
                 zones.keys().join(u'|')));
    return time.first(text);
}

QTime clockTime(const Match& time)
{
    int hours = numberIn(time, hour);
    // 12 am becomes 0, 12 pm stays 12 and 5 pm becomes 17. Hours above 12 are left as they are.
    if (time.has(halfOfDay) && hours <= 12)
        hours = hours % 12 + (time.text(halfOfDay).toLower() == u"p" ? 12 : 0);
    // Filled up or cut to three digits: "25" is 250 ms, "2504567" is 250 too, and no fraction is
    // 0.
    const int milliseconds = time.text(fraction).leftJustified(3, u'0', true).toInt();
    return {hours, numberIn(time, minute), numberIn(time, second), milliseconds};
}

QDateTime onDay(QDate day, const Match& time)
{
    const QTime clock = clockTime(time);
    // Using a QTime checks the offset's range as well. Groups that didn't match read as 0, so a
    // time without an offset passes.
    const QTime offset(numberIn(time, offsetHours), numberIn(time, offsetMinutes));
    if (!clock.isValid() || !offset.isValid())
        return {};
    if (!time.has(zone) && !time.has(sign))
        return {day, clock};
    const int offsetSeconds = QTime(0, 0).secsTo(offset) * (time.text(sign) == u"-" ? -1 : 1);
    // A named zone and an offset add up, so "GMT+2" is 0 + 7200 seconds. A zone that is absent
    // counts as 0.
    return {day, clock, Qt::OffsetFromUTC, zones.value(time.text(zone).toLower()) * 3600 + offsetSeconds};
}

} // namespace

std::optional<QDateTime> find(const QString& text, const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    const auto day = findDay(text, today);
    // The time that follows the day, or else one before it.
    auto time = findTime(day ? text.sliced(day->match.end()) : text);
    // For texts such as "9:00 on 12 Dec 2026".
    if (day && !time)
        time = findTime(text.first(day->match.start()));
    if (!day && !time)
        return {};
    const QDate date = day ? day->date : today;
    const QDateTime found = time ? onDay(date, *time) : QDateTime(date, QTime(12, 0));
    return found.isValid() ? std::optional(found) : std::nullopt;
}

} // namespace parvalo::WrittenDate
