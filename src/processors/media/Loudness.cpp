#include "processors/media/Loudness.h"

#include "files/HelperPrograms.h"
#include "model/OpCases.h"

#include <cmath>
#include <limits>

namespace parvalo::Media {
namespace {

constexpr double target = -16;
constexpr double ceiling = -1.5;
/// What a peak read to a tenth of a decibel may be above its reading.
constexpr double peakMargin = 0.1;
/// The loudness filter decides its gain from three seconds at a time; on less, it has no whole window.
constexpr double shortestForFilter = 3;
/// Below the meter's absolute gate: silence, which no gain makes -16 LUFS.
constexpr double silence = -70;
constexpr QStringView normalFilter = u"loudnorm=I=-16:TP=-1.5:LRA=11";
/// Peaks are held under the ceiling at four times the rate, where the peaks between samples show.
constexpr QStringView limiter = u"aresample=192000,alimiter=limit=0.81:level=false:attack=1:release=50,aresample=48000";

/// What one run of the meters read.
struct Reading {
    double loudness = 0;
    double truePeak = 0;
    double seconds = 0;
    QString normalised; ///< The loudness filter with its own measurements, for its second pass.
};

/// The number written after the last `key` in a meter's report; minus infinity for "-inf".
double numberAfter(const QByteArray& report, QByteArrayView key)
{
    const qsizetype found = report.lastIndexOf(key);
    if (found < 0)
        return std::numeric_limits<double>::quiet_NaN();
    qsizetype start = found + key.size();
    while (start < report.size() && QByteArrayView(" \t:\"").contains(report[start]))
        ++start;
    if (report.mid(start, 4) == "-inf")
        return -std::numeric_limits<double>::infinity();
    qsizetype end = start;
    while (end < report.size() && QByteArrayView("+-.0123456789").contains(report[end]))
        ++end;
    bool isNumber = false;
    const double number = report.mid(start, end - start).toDouble(&isNumber);
    return isNumber ? number : std::numeric_limits<double>::quiet_NaN();
}

QString secondPass(const QByteArray& report)
{
    QString filter = normalFilter.toString();
    const std::pair<QStringView, QByteArrayView> measured[] = {
        {u"measured_I", "\"input_i\""},           {u"measured_TP", "\"input_tp\""}, {u"measured_LRA", "\"input_lra\""},
        {u"measured_thresh", "\"input_thresh\""}, {u"offset", "\"target_offset\""},
    };
    for (const auto& [option, key] : measured) {
        const double value = numberAfter(report, key);
        if (!std::isfinite(value))
            return normalFilter.toString();
        filter += u":%1=%2"_s.arg(option).arg(value, 0, 'f', 2);
    }
    return filter + u":linear=true"_s;
}

Reading measure(const Recipe& recipe, const Conversion& conversion, qsizetype index, const QStringList& meter)
{
    QByteArray progress;
    QByteArray report;
    constexpr qsizetype keptBytes = 64 * 1024; // The reports come last.
    invoke(
        u"ffmpeg"_s, measuring(recipe, conversion, index, meter), {},
        [&](QByteArrayView more) { progress = progress.append(more).right(keptBytes); },
        [&](QByteArrayView more) { report = report.append(more).right(keptBytes); });
    const qsizetype summary = report.lastIndexOf("Summary:");
    const QByteArray meters = summary < 0 ? QByteArray() : report.mid(summary);
    return {.loudness = numberAfter(meters, "I:"),
            .truePeak = numberAfter(meters, "Peak:"),
            .seconds = numberAfter(progress, "out_time_us=") / 1e6,
            .normalised = secondPass(report)};
}

QString decibels(double gain)
{
    return u"volume=%1dB"_s.arg(gain, 0, 'f', 2);
}

QString loudnessFilter(const Recipe& recipe, const Conversion& conversion, qsizetype index)
{
    const QString meters = u"ebur128=peak=true"_s;
    const Reading reading = measure(recipe, conversion, index, {meters, u"%1:print_format=json"_s.arg(normalFilter)});
    if (!(reading.loudness > silence))
        return u"anull"_s;
    double gain = target - reading.loudness;
    if (reading.truePeak + gain <= ceiling - peakMargin)
        return decibels(gain);
    if (reading.seconds >= shortestForFilter)
        return reading.normalised;
    // Held under the ceiling, the sound loses some loudness, which a second measurement gives back.
    const Reading limited = measure(recipe, conversion, index, {decibels(gain), limiter.toString(), meters});
    if (std::isfinite(limited.loudness))
        gain += target - limited.loudness;
    return decibels(gain) + u',' + limiter.toString();
}

} // namespace

QStringList loudnessFilters(const Recipe& recipe, const Conversion& conversion)
{
    Conversion measured = conversion;
    measured.loudness.clear();
    qsizetype count = 0;
    for (const Step& step : recipe.pipeline)
        count += step.op == Op::normalise;
    // Each is measured after those before it have done their work.
    for (qsizetype index = 0; index < count; ++index)
        measured.loudness.append(loudnessFilter(recipe, measured, index));
    return measured.loudness;
}

} // namespace parvalo::Media
