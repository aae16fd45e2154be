/*
 * Checks the line diff in two ways: against scripts written out by hand, and against a slow, plain
 * search on random texts. The second check compares which lines of the first text survive, because
 * several scripts can be equally short and the choice among them is part of what is tested.
 */
#include "processors/text/LineDiff.h"

#include "support/Support.h"

#include <random>

using namespace parvalo;

namespace {

QString written(const QList<LiveTools::DiffRow>& rows)
{
    QStringList lines;
    for (const auto& [mark, line] : rows)
        lines.append(mark + line);
    return lines.join(u'|');
}

/// The lines of the first list that the textbook algorithm keeps. Each path carries its own history.
QList<int> keptByPlainSearch(const QStringList& first, const QStringList& second)
{
    // The diagonal k is x minus the position in the second list, so x alone fixes both positions.
    struct Walk {
        int x = 0;
        QList<int> kept;
    };
    QMap<int, Walk> walks;
    for (int d = 0;; ++d) {
        for (int k = -d; k <= d; k += 2) {
            // The strict comparison makes a tie a deletion. In round 0, k equals -d, so the walk
            // starts from the default entry at k = 1 with x = 0.
            const bool inserts = k == -d || (k != d && walks[k - 1].x < walks[k + 1].x);
            Walk walk = walks[inserts ? k + 1 : k - 1];
            walk.x += inserts ? 0 : 1;
            while (walk.x < first.size() && walk.x - k < second.size() && first[walk.x] == second[walk.x - k])
                walk.kept.append(walk.x++);
            if (walk.x >= first.size() && walk.x - k >= second.size())
                return walk.kept;
            // Round d writes only diagonals of its own parity, so the neighbours read above still
            // hold round d - 1.
            walks[k] = walk;
        }
    }
}

} // namespace

TEST(LineDiff, MarksEveryLineOfBothTexts)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {u"apples\npears\nplums\n"_s, u"apples\npeaches\nplums\nfigs\n"_s, u" apples|−pears|+peaches| plums|+figs| "_s},
        {{}, {}, u" "_s},
        {u"a"_s, u"a\n"_s, u" a|+"_s},
        {u"A\nB"_s, u"B\nA"_s, u"−A| B|+A"_s},
        {u"a\nb\nc"_s, u"c\nb\na"_s, u"−a|−b| c|+b|+a"_s},
        {u"a\r\nb\r\nc"_s, u"a\nb\u2028c"_s, u" a| b| c"_s},
        {u"a\n\rb"_s, u"a\fb"_s, u" a|−| b"_s},
        {u"a\nb "_s, u"A\nb"_s, u"−a|−b |+A|+b"_s},
        {u"\u00E9"_s, u"e\u0301"_s, u" e\u0301"_s},
    };
    for (const auto& [first, second, expected] : cases)
        EXPECT_EQ(written(LiveTools::diff(first, second)), expected);
}

TEST(LineDiff, ChoosesAmongEquallyShortScriptsAsThePlainAlgorithmDoes)
{
    std::mt19937 random(7);
    const auto randomLines = [&](unsigned kinds) {
        QStringList lines(1 + random() % 24);
        for (QString& line : lines)
            line = QString::number(random() % kinds);
        return lines;
    };
    for (int round = 0; round < 3000; ++round) {
        // Few kinds of line give many repeats, and so many equally short scripts to choose from.
        const QStringList first = randomLines(2 + round % 20);
        const QStringList second = randomLines(2 + round % 17);
        QList<int> kept;
        int position = 0;
        for (const auto& row : LiveTools::diff(first.join(u'\n'), second.join(u'\n'))) {
            if (row.mark == row.unchanged)
                kept.append(position);
            // Inserted rows have no place in the first text. Removed and unchanged rows do, so
            // position stays an index into it.
            position += row.mark != row.inserted;
        }
        ASSERT_EQ(kept, keptByPlainSearch(first, second)) << first.join(u' ') << " against " << second.join(u' ');
    }
}
