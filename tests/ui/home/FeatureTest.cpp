/*
 * Checks what the home screen shows: the tiles of a kind, the badge of a tool, the figures of a
 * week and the suggested workflows. Feature, Usage and Week are called on plain values, so the
 * expected figures can be worked out from the records in the test. TryThis is tested twice, as a
 * choice from a catalogue and as a card clicked in a window.
 */
#include "support/widgets/Widgets.h"

#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "ui/home/Feature.h"
#include "ui/home/TryThis.h"
#include "ui/home/Usage.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

using testing::ElementsAre;

TEST(Feature, EveryKindFillsWholeRowsAndStartsWithItsToolScreens)
{
    for (const Job job : Kinds::browsable()) {
        const QList<Feature> features = Feature::list(job);
        ASSERT_EQ(features.size(), job == Job::document ? 3 : 7) << qPrintable(job.rawValue());
        // Counts the tool screens matched so far, so that the tiles from this index on must be
        // recipes of the same kind.
        qsizetype next = 0;
        for (const ToolScreen screen : ToolScreen::allCases()) {
            if (screen.jobs().first() == job) {
                EXPECT_EQ(features[next++].id(), u"screen:"_s + screen.rawValue());
            }
        }
        for (const Feature& feature : features.mid(next))
            EXPECT_EQ(feature.recipe().value().job, job) << qPrintable(feature.title());
    }
    EXPECT_TRUE(Feature::list(Job::hash).isEmpty());
    EXPECT_EQ(Feature::ai().size(), 7);

    // While AI is hidden, Summarise leaves the text row: the tiles after it move up, and the next one fills the row.
    const auto idsOf = [](const QList<Feature>& features) {
        QStringList ids;
        for (const Feature& feature : features)
            ids.append(feature.id());
        return ids;
    };
    const QStringList withAI = idsOf(Feature::list(Job::text));
    Settings::aiVisible.set(false);
    const QStringList withoutAI = idsOf(Feature::list(Job::text));
    ASSERT_EQ(withoutAI.size(), 7);
    EXPECT_EQ(withoutAI.first(6), withAI.sliced(1));
    EXPECT_FALSE(withoutAI.contains(u"screen:summarise"_s));
}

TEST(Usage, ASavingWinsOverTheNumberOfRuns)
{
    const auto run = [](qint64 bytes, std::optional<qint64> input) {
        return ExportRecord{.title = u"Shrink"_s, .bytes = bytes, .input = input};
    };
    // The percentage compares sums: 100 + 775 bytes out of 100 + 900 is 12.5% less, shown as 13,
    // and runs with no input or an input of 0 are left out. A saving of 5% is shown, but 4% gives
    // way to the count of runs, as does output that grew.
    const std::pair<QList<ExportRecord>, QString> cases[] = {
        {{}, u"none"_s},
        {{run(95, 100)}, u"−5% avg"_s},
        {{run(100, 100), run(775, 900), run(5000, {}), run(5000, 0)}, u"−13% avg"_s},
        {{run(96, 100), run(1, {}), run(1, {})}, u"3× used"_s},
        {{run(200, 100)}, u"1× used"_s},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(Usage::from(records).value(u"Shrink"_s).badge().value_or(u"none"_s), expected);
}

TEST(Week, CountsCalendarDaysAndOnlyWhatWasSaved)
{
    // At five past midnight, a run at 23:00 the same day counts although it is later than now, but
    // one at 00:00 on the 11th does not. The week starts at 00:00 on the 4th, so 23:59 on the 3rd
    // falls outside it.
    const QDateTime now({2026, 3, 10}, {0, 5});
    const auto run = [](int day, QTime time, qint64 count, qint64 bytes, std::optional<qint64> input) {
        return ExportRecord{.date = QDateTime({2026, 3, day}, time), .count = count, .bytes = bytes, .input = input};
    };
    const Week week = Week::from({run(11, {0, 0}, 100, 0, 9), run(10, {23, 0}, 1, 10, 50), run(9, {23, 59}, 2, 90, 50),
                                  run(4, {0, 0}, 4, 10, {}), run(3, {23, 59}, 100, 0, 9)},
                                 now);
    EXPECT_EQ(week.files, 7);
    // The run of the 10th saves 50 − 10 = 40; the one that grew from 50 to 90 takes nothing off.
    EXPECT_EQ(week.saved, 40);
    // The oldest day comes first and today last.
    EXPECT_THAT(week.perDay, ElementsAre(4, 0, 0, 0, 0, 2, 1));
}

TEST(TryThis, TheKindsTakeTurnsWithWorkflowsOfSeveralStepsThatCanRun)
{
    QList<Recipe> catalogue{{u"P1"_s, Job::pdf, {Op::trim, Op::trim}},
                            {u"One step"_s, Job::image, {Op::png}},
                            {u"Checksums"_s, Job::hash, {Op::sha, Op::sha}},
                            {u"Needs AI"_s, Job::text, {Op::trim, Op::summarise}}};
    for (int number = 1; number <= 5; ++number)
        catalogue.append({u"A%1"_s.arg(number), Job::image, {Op::pad, Op::png}});
    QStringList titles;
    for (const Recipe& recipe : TryThis::featured(catalogue))
        titles.append(recipe.title);
    // Images lead although P1 is first in the catalogue. After P1 no other PDF workflow is left,
    // so images fill the remaining places, and A5 is dropped because five are enough.
    EXPECT_EQ(titles.join(u' '), u"A1 P1 A2 A3 A4"_s);
}

TEST(TryThis, SuggestsWhatHasNotBeenTriedUntilAllHas)
{
    const QList<Recipe> workflows{{u"A"_s, Job::image}, {u"B"_s, Job::pdf}, {u"C"_s, Job::text}};
    QString opened;
    auto* card = new TryThis([&](const Recipe& recipe) { opened += recipe.title; });
    card->suggest(workflows, {u"A"_s});
    const TestWindow window(card);
    for (int round = 0; round < 3; ++round) {
        click(card, u"Try it"_s);
        click(card, u"Another"_s);
    }
    // A was already tried, so Another goes from B to C and back to B.
    EXPECT_EQ(opened, u"BCB"_s);

    card->suggest(workflows, {u"A"_s, u"B"_s, u"C"_s});
    // The last Another left C showing, and it stays when the new list makes all three eligible;
    // the next step wraps round to A.
    EXPECT_TRUE(comesToShow(card, u"C"_s));
    click(card, u"Another"_s);
    EXPECT_TRUE(comesToShow(card, u"A"_s));
}

} // namespace
} // namespace parvalo
