// Prints a line for each description: its name, the milliseconds of a keystroke's planning, and those of trying every
// rule on every window of its words. Fails when the two ways don't find the same rules.

#include "planning/Glance.h"
#include "planning/Phrasebook.h"
#include "planning/Planner.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace parvalo;

namespace {

// Shorter texts are padded with spaces to this length and longer ones are cut, so the printed
// times can be compared.
constexpr qsizetype descriptionLength = 200;
// The cross-check in main only covers phrases of up to this many words.
constexpr qsizetype mostWordsInPhrase = 8;
// An odd number leaves a true middle: index 15 / 2 = 7 has seven samples on either side.
constexpr int rounds = 15;

double medianMilliseconds(const std::function<void()>& work)
{
    // An untimed call first, so that work done only once stays out of the samples.
    work();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times[rounds / 2];
}

// Lists the runs of one to eight neighbouring words, never across the end of a clause. A clause of
// 33 words gives eight runs at each of its first 26 words, then 7 + 6 + … + 1 = 28, so 236 in all.
QStringList windowsOf(const QString& description)
{
    QStringList windows;
    for (const QString& clause : Phrasebook::clauses(description)) {
        const QStringList words = clause.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype start = 0; start < words.size(); ++start) {
            for (qsizetype count = 1; count <= std::min(mostWordsInPhrase, words.size() - start); ++count)
                windows.append(words.sliced(start, count).join(u' '));
        }
    }
    return windows;
}

// Keeps the order of the rules and returns their addresses, so main's comparison needs the same
// rules in the same order.
QList<const Phrasebook::Rule*> tryingEveryRule(const QString& window)
{
    QList<const Phrasebook::Rule*> matching;
    for (const Phrasebook::Rule& rule : Phrasebook::rules()) {
        if (rule.regex.occursIn(window))
            matching.append(&rule);
    }
    return matching;
}

} // namespace

int main()
{
    const std::pair<const char*, QString> descriptions[] = {
        {"many clauses",
         u"please resize all of my photos to the 1600 px, then add a white border of 20 px and sharpen "
         u"them, blur faces, add the watermark Draft and convert each file to WebP at 80% with a prefix "
         u"holiday-"_s},
        {"one clause", u"please can you remove the background from all of these photos so they are 1200 px white "
                       u"squares with rounded corners in greyscale with more contrast as JPEG at 85% with the prefix "
                       u"shop- for me please"_s},
        {"not understood", u"rotate right resize them down to 800 px sharpen "_s.repeated(4) + u"frobnify"_s},
        {"shortest words", (u"a "_s.repeated(32) + u"a,"_s).repeated(3)},
    };
    for (const auto& [name, text] : descriptions) {
        const QString description = text.leftJustified(descriptionLength, u' ', true);
        const QStringList windows = windowsOf(description);
        // Both sides walk the same windows, each through its own search. A difference ends the
        // program before this description is timed or printed.
        if (!std::ranges::equal(windows, windows, {}, Phrasebook::rulesMatching, tryingEveryRule))
            return 1;
        const double ours = medianMilliseconds([&] { Glance::of([&] { return Planner::offline(description); }); });
        // The windows are already cut, so this time covers the matching alone.
        const double literal = medianMilliseconds([&] { std::ranges::for_each(windows, tryingEveryRule); });
        std::printf("%s\t%f\t%f\n", name, ours, literal);
    }
}
