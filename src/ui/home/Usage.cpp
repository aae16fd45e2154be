/*
 * Sums up the export history, per title as Usage and per day as Week. Both are worked out afresh
 * from the records on each call and keep no link to them.
 */
#include "ui/home/Usage.h"

#include <cmath>

namespace parvalo {

QHash<QString, Usage> Usage::from(const QList<ExportRecord>& records)
{
    struct Sizes {
        double input = 0;
        double output = 0;
    };
    QHash<QString, Usage> usage;
    QHash<QString, Sizes> totals;
    for (const ExportRecord& record : records) {
        // Each record counts as a run, but one without a positive input size has no say in the
        // change, which also keeps the divisor above zero.
        Usage& figures = usage[record.title];
        ++figures.runs;
        if (record.input.value_or(0) <= 0)
            continue;
        Sizes& total = totals[record.title];
        total.input += double(*record.input);
        total.output += double(record.bytes);
        // Weighted by size: 100 to 50 and 300 to 270 bytes give (320 − 400) / 400 = −0.2, not the
        // mean of −0.5 and −0.1.
        figures.change = (total.output - total.input) / total.input;
    }
    return usage;
}

std::optional<QString> Usage::badge() const
{
    constexpr double leastSaving = 0.05;
    if (change && *change <= -leastSaving)
        return u"−%1% avg"_s.arg(std::llround(-*change * 100));
    if (runs >= 1)
        return u"%1× used"_s.arg(runs);
    return {};
}

Week Week::from(const QList<ExportRecord>& records, const QDateTime& now)
{
    Week week;
    for (const ExportRecord& record : records) {
        // Counts local calendar days, not spans of 24 hours, so an export just before midnight is
        // a day old just after it. Future dates come out negative and are skipped.
        const qint64 age = record.date.toLocalTime().date().daysTo(now.toLocalTime().date());
        if (age < 0 || age >= days)
            continue;
        week.files += record.count;
        week.perDay[days - 1 - age] += record.count;
        // Files that grew are passed over rather than deducted from the saving.
        if (record.input && *record.input > record.bytes)
            week.saved += *record.input - record.bytes;
    }
    return week;
}

} // namespace parvalo
