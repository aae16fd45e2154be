/*
 * Merges timed words into readable cues, writes cues as SubRip or as plain text, and reads SubRip
 * back into cues. Times are seconds in memory and become hours, minutes, seconds and milliseconds
 * only in the written file. Reading is lenient: a block that doesn't hold a usable cue is dropped
 * and the rest are kept.
 */
#include "processors/media/Transcribe.h"

#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

#include <cmath>

namespace parvalo::Transcribe {
namespace {

constexpr qsizetype longestCue = 42;
constexpr double shortestShowing = 0.5;
/// Far beyond any recording, and still exact as milliseconds.
constexpr double latestTime = 1e9;

bool endsSentence(const QString& text)
{
    return text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!');
}

QString timeText(double seconds)
{
    // The comparison also sends NaN to zero, and the cap comes before rounding so that the result
    // fits. 3661.5 seconds gives 3661500, written as 01:01:01,500.
    const qint64 milliseconds = seconds > 0 ? std::llround(std::min(seconds, latestTime) * 1000) : 0;
    return u"%1:%2:%3,%4"_s.arg(Numbers::padded(milliseconds / 3'600'000, 2),
                                Numbers::padded(milliseconds / 60'000 % 60, 2),
                                Numbers::padded(milliseconds / 1000 % 60, 2), Numbers::padded(milliseconds % 1000, 3));
}

std::optional<double> timeIn(const QString& text)
{
    const QStringList parts = Unicode::trimSpaces(text).replace(u',', u'.').split(u':', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return {};
    double seconds = 0;
    for (const QString& part : parts) {
        const auto number = Numbers::decimal(part);
        if (!number)
            return {};
        // Each part shifts the earlier ones up by sixty: 01:02:03,5 goes through 1 and 62 to
        // 3723.5.
        seconds = seconds * 60 + *number;
    }
    return std::abs(seconds) <= latestTime ? std::optional(seconds) : std::nullopt;
}

std::optional<Cue> cueIn(const QString& block)
{
    const QString arrow = u"-->"_s;
    QStringList lines = block.split(u'\n', Qt::SkipEmptyParts);
    // Skips the cue's number, or whatever else stands before the line of times.
    while (!lines.isEmpty() && !lines.first().contains(arrow))
        lines.removeFirst();
    if (lines.size() < 2)
        return {};
    const QStringList times = lines.takeFirst().split(arrow);
    const auto start = timeIn(times.first());
    // Only the first word after the arrow counts, since position settings may follow the end time.
    const auto end = timeIn(times.last().split(u' ', Qt::SkipEmptyParts).value(0));
    if (times.size() != 2 || !start || !end)
        return {};
    return Cue{*start, *end, lines.join(u'\n')};
}

} // namespace

QList<Cue> group(const QList<Cue>& words)
{
    QList<Cue> cues;
    for (const Cue& word : words) {
        const QString text = Unicode::trimWhiteSpace(word.text);
        if (text.isEmpty())
            continue;
        const QString joined = cues.isEmpty() ? QString() : cues.last().text + u' ' + text;
        // The limit counts the joining space too. A single word beyond it still becomes a whole
        // cue, as words are never split.
        if (cues.isEmpty() || endsSentence(cues.last().text) || Unicode::count(joined) > longestCue)
            cues.append({word.start, word.end, text});
        else
            cues.last() = {cues.last().start, std::max(cues.last().end, word.end), joined};
    }
    return cues;
}

QString srt(const QList<Cue>& cues)
{
    QStringList blocks;
    // A cue from 2.0 to 2.1 is written as ending at 2.5, even if the next one starts sooner.
    for (const auto& [start, end, text] : cues) {
        blocks.append(u"%1\n%2 --> %3\n%4\n"_s.arg(QString::number(blocks.size() + 1), timeText(start),
                                                   timeText(std::max(end, start + shortestShowing)), text));
    }
    return blocks.join(u'\n');
}

QString plain(const QList<Cue>& cues)
{
    QString text;
    for (const Cue& cue : cues) {
        if (!text.isEmpty())
            text.append(endsSentence(text) ? u'\n' : u' ');
        text.append(cue.text);
    }
    return text + u'\n';
}

QList<Cue> parse(const QString& subRip)
{
    QList<Cue> cues;
    // A blank line inside a cue's text ends it here; what follows has no arrow and is dropped.
    for (const QString& block : QString(subRip).replace(u"\r\n"_s, u"\n"_s).split(u"\n\n"_s)) {
        if (const auto cue = cueIn(block))
            cues.append(*cue);
    }
    return cues;
}

} // namespace parvalo::Transcribe
