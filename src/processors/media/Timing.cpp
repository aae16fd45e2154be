/*
 * Folds a recipe's trimming and speed steps into one mapping of time, and finds the video rate
 * that fits a size. The length of the output and the ends of retimed cues both go through
 * outputSeconds(), so they agree on where the clip stops.
 */
#include "processors/media/Timing.h"

#include "model/OpCases.h"
#include "platform/base/Problem.h"

namespace parvalo::Media {

Timing Timing::of(const Recipe& recipe)
{
    Timing timing;
    // Speed steps multiply, so 150 and 200 give 3, while a later start or duration replaces an
    // earlier one.
    for (const Step& step : recipe.pipeline) {
        if (step.op == Op::start)
            timing.start = double(step.number);
        if (step.op == Op::duration)
            timing.length = double(step.number);
        if (step.op == Op::speed)
            timing.speed *= double(step.number) / 100;
    }
    return timing;
}

double Timing::outputSeconds(double inputSeconds) const
{
    return std::min(inputSeconds - start, length.value_or(inputSeconds)) / speed;
}

QList<Transcribe::Cue> Timing::retimed(const QList<Transcribe::Cue>& cues) const
{
    QList<Transcribe::Cue> kept;
    for (const Transcribe::Cue& cue : cues) {
        // With start 10, length 20 and speed 2, a cue from 25 to 35 becomes 7.5 to 10. One that
        // ends at 9 gets the end -0.5, so the test below drops it.
        const double from = std::max(0.0, cue.start - start) / speed;
        const double to = outputSeconds(cue.end);
        if (from < to)
            kept.append({from, to, cue.text});
    }
    return kept;
}

qint64 bitrate(qint64 megabytes, double seconds)
{
    constexpr double contentShare = 0.94; // The rest is the container's.
    constexpr qint64 soundRate = 128;
    constexpr qint64 lowestRate = 150;
    constexpr double highestRate = 2'000'000; // The encoder counts bits a second in 32 bits.
    // Written this way round, the test also catches NaN.
    if (!(seconds > 0))
        throw Problem(u"Can’t read how long this video is."_s);
    const double total = double(megabytes) * 8 * 1024 * contentShare / seconds;
    // The bound comes before the cast, which a tiny length could overflow. 10 MB over 60 seconds
    // gives 1283 - 128 = 1155; over 300 seconds it gives 128, which is refused.
    const qint64 rate = qint64(std::min(total, highestRate)) - soundRate;
    if (rate < lowestRate)
        failTooSmall(megabytes);
    return rate;
}

void failTooSmall(qint64 megabytes)
{
    throw Problem(u"%1 MB is too small for a video this long. Trim it or choose a larger size."_s.arg(megabytes));
}

} // namespace parvalo::Media
