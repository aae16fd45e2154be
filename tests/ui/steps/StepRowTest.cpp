/*
 * Drives a step's row by clicks and keys, finding controls by their labels, and checks what ends
 * up in the step. Shown holds a workflow and the row for its last step: a change goes from the row
 * through a callback into the recipe and back to the row by a refresh. The pickers are opened from
 * that row, while their parsing, range writing and time limits are also tested directly. Where a
 * scripted model answers, its reply is set before the action that asks for it.
 */
#include "ui/steps/StepRow.h"

#include "model/OpCases.h"
#include "planning/AIStatus.h"
#include "platform/base/Settings.h"
#include "support/Clips.h"
#include "support/PdfFixtures.h"
#include "support/ScriptedServer.h"
#include "support/widgets/Widgets.h"
#include "ui/kit/Kit.h"
#include "ui/steps/FilmStrip.h"
#include "ui/steps/PageCell.h"
#include "ui/steps/PagePicker.h"
#include "ui/steps/Player.h"
#include "ui/steps/StepPicker.h"
#include "ui/steps/Timeline.h"
#include "ui/steps/Waveform.h"

#include <QAccessible>
#include <QTest>

namespace parvalo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The row of a workflow's last step, writing into that step.
class Shown : public TestWindow {
public:
    Shown(Job job, const QList<Step>& steps, const QString& sample = {})
        : recipe(workflow(job, steps))
        , m_sample(sample)
    {
        // The window stores the change before refreshing, so the row then shows what the recipe
        // holds. The step is looked up anew at each call.
        const auto setNumber = [this](qint64 number) {
            step().number = number;
            refresh();
        };
        const auto setValue = [this](const QString& value) {
            step().value = value;
            refresh();
        };
        m_row = new StepRow(step(), job, {setNumber, setValue});
        m_row->setParent(this);
        refresh();
        m_row->setGeometry(0, 0, 348, 130);
        m_row->show();
        settle();
    }

    Step& step() { return recipe.pipeline.last(); }

    Recipe recipe;

private:
    void refresh() { m_row->refresh(recipe, recipe.pipeline.size() - 1, {}, m_sample); }

    QString m_sample;
    StepRow* m_row;
};

/// Without a default, so that the compiler asks for a new kind of control here.
QString expectedControl(Op op)
{
    switch (op.tool().control) {
    case Tool::Control::slider: return op.rawValue() + u" slider"_s;
    case Tool::Control::column: return u"Column"_s;
    case Tool::Control::pages: return op == Op::keepPages ? u"Choose pages…"_s : u"Choose page…"_s;
    case Tool::Control::time: return u"Set on timeline…"_s;
    case Tool::Control::presets:
        return op.tool().number ? u"%1 %2"_s.arg(op.presets().value(0)).arg(op.tool().number->unit) : op.rawValue();
    }
    return {};
}

TEST(StepRow, EveryOperationGetsItsRowAndItsControl)
{
    const Scratch scratch;
    // Only the table is written to disk, as its row reads the column names. For the others a bare
    // file name is enough to bring up the picker's button.
    const std::map<Job, QString> samples{{Job::csv, scratch.write(u"a.csv"_s, "Name,Email")},
                                         {Job::pdf, u"a.pdf"_s},
                                         {Job::audio, u"a.mp3"_s},
                                         {Job::video, u"a.mp4"_s}};
    for (const Op op : Op::allCases()) {
        SCOPED_TRACE(op.rawValue());
        const Job job = *op.tool().jobs.begin();
        Shown row(job, {Step::example(op)}, samples.contains(job) ? samples.at(job) : QString());
        EXPECT_THAT(texts(&row), testing::IsSupersetOf({row.step().detail(), expectedControl(op)}));
        EXPECT_EQ(shows(&row, u"OUTPUT"_s), op.tool().kind == Op::Group::output);
        // Adds two truth values: an operation with both a number and a text has two fields, one
        // with neither has none.
        EXPECT_EQ(row.findChildren<QLineEdit*>().size(), op.tool().number.has_value() + op.tool().text.has_value());
    }
}

TEST(StepRow, ASliderWritesOnlyWhenItIsMoved)
{
    // 1200 lies beyond the slider's end of 300, yet it is shown as stored. It changes only when
    // the End key moves the slider.
    Shown corners(Job::image, {Step(Op::rounded, 1200)});
    EXPECT_TRUE(comesToShow(&corners, u"1200 px"_s));
    QTest::keyClick(find(&corners, u"Rounded corners slider"_s), Qt::Key_End);
    EXPECT_EQ(corners.step().number, 300);

    Shown speed(Job::audio, {Step(Op::speed, 100)});
    EXPECT_FALSE(shows(&speed, u"Reset"_s));
    QTest::mouseClick(find(&speed, u"Change speed slider"_s), Qt::LeftButton, {}, {1, 5});
    EXPECT_EQ(find<NumberField>(&speed, u"Change speed"_s)->value(), 50);
    click(&speed, u"Reset"_s);
    EXPECT_EQ(speed.step().number, 100);
}

TEST(StepRow, WithoutASampleThePickersGiveWayToPresets)
{
    for (const Op op : {Op::column, Op::page, Op::gif}) {
        Shown row(*op.tool().jobs.begin(), {Step(op, 77)});
        click(&row, u"%1 %2"_s.arg(op.presets().last()).arg(op.tool().number->unit));
        EXPECT_EQ(row.step().number, op.presets().last());
    }
}

TEST(StepRow, LeavesItsHandleToTheMouse)
{
    Shown row(Job::image, {Step(Op::flip)});
    QAccessibleInterface* handle = QAccessible::queryAccessibleInterface(find(&row, u"Drag to reorder"_s));
    // To assistive technology the handle is invisible and nameless, while the button that moves
    // the step stays reachable, so reordering does not depend on dragging.
    EXPECT_TRUE(handle->state().invisible);
    EXPECT_EQ(handle->text(QAccessible::Name), QString());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(find(&row, u"Move step up"_s))->state().invisible);
}

TEST(StepRow, APatternIsTypedOrWrittenFromADescription)
{
    ScriptedModel model;
    const AIStatus::InterfaceThread asInTheApplication;
    AIStatus::shared().refresh();
    const std::pair<Op, QString> cases[] = {
        {Op::exclude, u"Text"_s}, {Op::match, u"Expression"_s}, {Op::filterRows, u"Expression"_s}};
    for (const auto& [op, placeholder] : cases) {
        SCOPED_TRACE(op.rawValue());
        Shown row(*op.tool().jobs.begin(), {Step::example(op)});
        EXPECT_EQ(find<TextField>(&row, op.rawValue())->placeholderText(), placeholder);
        ASSERT_TRUE(comesToShow(&row, u"Write the pattern from a description"_s));
        // The reply wraps the pattern in backticks, and the step must receive it without them.
        model.say(u"`\\d+`"_s);
        click(&row, u"Write the pattern from a description"_s);
        type(&row, u"lines with an Australian mobile number"_s, u"numbers"_s);
        press(&row, u"Return"_s);
        EXPECT_TRUE(eventually([&] { return row.step().value == u"\\d+"_s; }));
        click(&row, u"Write the pattern from a description"_s);
        EXPECT_EQ(find<TextField>(&row, u"lines with an Australian mobile number"_s)->text(), u"numbers"_s);
        press(&row, u"Escape"_s);
    }
}

TEST(ColumnPicker, ReadsTheFirstLineThatIsNotEmpty)
{
    const Scratch scratch;
    // Empty lines are skipped and a quoted comma stays in its name. A byte order mark is dropped,
    // and a byte that is not UTF-8 becomes U+FFFD. A quoted name that runs over a line end gives
    // no names at all. In the last case "A," takes 2 bytes and 65,534 of the 70,000 letters are
    // kept, so reading ends at 65,536 bytes. The line separators are in octal because a hex escape
    // would swallow the A or C after it as a further digit.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"\n\r\nName,\"A, B\"\r\nx,y", {u"Name"_s, u"A, B"_s}},
        {"\xef\xbb\xbfName,\xff", {u"Name"_s, u"\ufffd"_s}},
        {"\"Two\nlines\",b", {}},
        {"", {}},
        {"\v\f\302\205\342\200\250A,B\342\200\251C", {u"A"_s, u"B"_s}}, // NEL, LS and PS break lines too.
        {"A,B\rC", {u"A"_s, u"B"_s}},
        {"A," + QByteArray(70'000, 'b'), {u"A"_s, QString(65'534, u'b')}},
    };
    for (int index = 0; const auto& [bytes, expected] : cases)
        EXPECT_EQ(ColumnPicker::headers(scratch.write(QString::number(++index), bytes)), expected);
    EXPECT_THAT(ColumnPicker::headers(scratch.file(u"missing"_s)), IsEmpty());
}

TEST(ColumnPicker, IsChosenFromTheMenuOrByMeaning)
{
    const Scratch scratch;
    ScriptedModel model;
    const AIStatus::InterfaceThread asInTheApplication;
    AIStatus::shared().refresh();
    // The file has four columns, the third without a name. Column 7 is still shown as the current
    // choice, and once column 3 is picked the extra entry is gone, leaving a count of 4.
    Shown row(Job::csv, {Step(Op::column, 7)}, scratch.write(u"a.csv"_s, "Name,Email,,Phone"));
    EXPECT_EQ(find<Picker>(&row, u"Column"_s)->currentText(), u"7 · not in this file"_s);
    pick(&row, u"Column"_s, u"3 · (no name)"_s);
    EXPECT_EQ(row.step().number, 3);
    EXPECT_EQ(find<Picker>(&row, u"Column"_s)->count(), 4);

    // 9 is no column of a file with four, so it counts as no match and the sheet stays open for
    // another try. 2 is accepted and closes it.
    model.say(u"9"_s);
    ASSERT_TRUE(comesToShow(&row, u"Pick the column by meaning"_s));
    click(&row, u"Pick the column by meaning"_s);
    EXPECT_TRUE(comesToShow(&row, u"Runs on this Mac"_s));
    type(&row, u"the customer's email"_s, u"their address"_s);
    press(&row, u"Return"_s);
    EXPECT_TRUE(comesToShow(&row, u"No column matched that description."_s));
    model.say(u"2"_s);
    click(&row, u"Use AI"_s);
    EXPECT_TRUE(eventually([&] { return row.step().number == 2; }));
    EXPECT_EQ(Sheet::topmost(&row), nullptr);

    Settings::aiVisible.set(false);
    EXPECT_TRUE(eventually([&] { return !shows(&row, u"Pick the column by meaning"_s); }));
}

TEST(PagePicker, WritesPagesAsRangesInTheirOwnOrder)
{
    // Only rising runs are joined: 5, 6, 2, 1 becomes "5-6, 2, 1", because a falling range such as
    // 3-1 is read as no pages. Repeated pages are kept when reading.
    EXPECT_EQ(PagePicker::ranges({1, 2, 3, 5}), u"1-3, 5"_s);
    EXPECT_EQ(PagePicker::ranges({5, 6, 2, 1}), u"5-6, 2, 1"_s);
    EXPECT_THAT(PagePicker::pages(u"1-3, 2"_s), ElementsAre(1, 2, 3, 2));
    EXPECT_THAT(PagePicker::pages(u"3-1"_s), IsEmpty());
}

void openPages(Shown& row, const QString& button)
{
    click(&row, button);
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. The
    // page is looked for first, as its cell may not be there yet.
    ASSERT_TRUE(
        eventually([&] { return shows(&row, u"Page 2"_s) && !find<PageCell>(&row, u"Page 2"_s)->awaitsPicture(); }));
}

TEST(PagePicker, ChoosesPagesInOrderAndRefusesMoreRangesThanAStepHolds)
{
    const Scratch scratch;
    const QString file = scratch.write(u"long.pdf"_s, pdfSaying(QByteArrayList(120, "Page")));
    Shown row(Job::pdf, {Step(Op::keepPages, u"2-3, 2"_s)}, file);
    openPages(row, u"Choose pages…"_s);
    EXPECT_FALSE(shows(&row, u"Page 120"_s));
    // The choice starts as 2, 3, 2. The click takes out the first 2 and leaves 3, 2, so the badge
    // of page 2 reads 2. Adding 5 and reversing 3, 2, 5 gives 5, 2, 3, written as "5, 2-3".
    click(&row, u"Page 2"_s);
    EXPECT_EQ(find<PageCell>(&row, u"Page 2"_s)->badge(), u"2"_s);
    click(&row, u"Page 5"_s);
    click(&row, u"Reverse"_s);
    press(&row, u"Return"_s);
    EXPECT_EQ(row.step().value, u"5, 2-3"_s);

    openPages(row, u"Choose pages…"_s);
    // The odd pages of 120 make 60 separate ranges, more than a step accepts, so the button is
    // disabled. All pages are the single range 1-120 and are accepted again.
    click(&row, u"Odd"_s);
    EXPECT_TRUE(comesToShow(&row, u"Enter pages such as 1-3 or 2, 5-7."_s));
    EXPECT_FALSE(find(&row, u"Use these pages"_s)->isEnabled());
    click(&row, u"All"_s);
    EXPECT_TRUE(find(&row, u"Use these pages"_s)->isEnabled());
    press(&row, u"Escape"_s);
    EXPECT_EQ(row.step().value, u"5, 2-3"_s);

    Shown single(Job::pdf, {Step(Op::page, 3)}, file);
    openPages(single, u"Choose page…"_s);
    click(&single, u"Page 4"_s);
    // With a single page to choose, a second click keeps the choice instead of clearing it.
    click(&single, u"Page 4"_s);
    click(&single, u"Use these pages"_s);
    EXPECT_EQ(single.step().number, 4);
}

TEST(PagePicker, OffersOnlyWhatTheChoiceAllows)
{
    const Scratch scratch;
    const QString file = scratch.write(u"five.pdf"_s, pdfSaying(QByteArrayList(5, "Page")));
    Shown row(Job::pdf, {Step(Op::keepPages, u"2"_s)}, file);
    openPages(row, u"Choose pages…"_s);
    EXPECT_FALSE(find(&row, u"Reverse"_s)->isEnabled());
    click(&row, u"Page 2"_s);
    EXPECT_TRUE(comesToShow(&row, u"None chosen"_s));
    EXPECT_FALSE(find(&row, u"Use these pages"_s)->isEnabled());
    const std::pair<QString, QString> choices[] = {
        {u"Odd"_s, u"1, 3, 5"_s}, {u"Even"_s, u"2, 4"_s}, {u"All"_s, u"1-5"_s}, {u"Reverse"_s, u"5, 4, 3, 2, 1"_s}};
    // The order of the table matters: Reverse comes after All and turns 1-5 round.
    for (const auto& [button, chosen] : choices) {
        click(&row, button);
        EXPECT_TRUE(comesToShow(&row, chosen)) << button;
    }
    click(&row, u"Clear"_s);
    EXPECT_TRUE(comesToShow(&row, u"None chosen"_s));

    Shown single(Job::pdf, {Step(Op::page, 3)}, file);
    openPages(single, u"Choose page…"_s);
    EXPECT_TRUE(comesToShow(&single, u"Choose a page"_s));
    EXPECT_FALSE(shows(&single, u"All"_s));
    EXPECT_EQ(find<PageCell>(&single, u"Page 3"_s)->badge(), u"✓"_s);
    EXPECT_EQ(find<PageCell>(&single, u"Page 2"_s)->badge(), QString());
}

TEST(Timeline, KeepsTheChoiceInsideTheClip)
{
    struct Case {
        Op op;
        double offset, total, value, sliderEnd;
    };
    // Each choice starts at 45 and is fitted to the clip. A GIF gets at most 30 seconds, or what
    // is left after its offset: 25 - 10 = 15. A start leaves a second to play, so 10 gives 9, and
    // a frame in 9.6 seconds goes down to 9. With no room left, a start or duration is still 1,
    // while a frame may be 0.
    const Case cases[] = {
        {Op::gif, 0, 50, 30, 30}, {Op::gif, 10, 25, 15, 15}, {Op::duration, 100, 60, 1, 2}, {Op::frame, 0, 9.6, 9, 9},
        {Op::start, 0, 10, 9, 9}, {Op::frame, 0, 0.5, 0, 0}, {Op::start, 0, 0, 1, 1},
    };
    for (const auto& [op, offset, total, value, sliderEnd] : cases) {
        TimeChoice choice{op, offset, 45};
        choice.fit(total);
        EXPECT_EQ(choice.value, value) << op.rawValue() << total;
        EXPECT_EQ(choice.sliderEnd(), sliderEnd) << op.rawValue() << total;
    }
    // Minutes run past 60 instead of turning into hours, and 89.5 is rounded up to 90 seconds.
    EXPECT_EQ(Timeline::clock(3725), u"62:05"_s);
    EXPECT_EQ(Timeline::clock(89.5), u"1:30"_s);
}

TEST(Timeline, ShowsFramesOrAWaveformAndWritesWholeSeconds)
{
    const Scratch scratch;
    // From second 2 of a 6-second clip only 4 of the 30 seconds fit. Left makes that 3, and the
    // player goes to the end of the cut, 2 + 3 = 5. Return writes the 3 into the last step, the
    // duration.
    Shown video(Job::video, {Step(Op::start, 2), Step(Op::duration, 30)},
                makeClip(scratch.file(u"a.mp4"_s), {.seconds = 6}));
    click(&video, u"Set on timeline…"_s);
    ASSERT_TRUE(eventually([&] { return find<FilmStrip>(&video, u"Frames"_s)->frames().size() == 8; }));
    EXPECT_THAT(texts(&video), testing::IsSupersetOf({u"Clip length 0:06"_s, u"Use 0:04"_s}));
    press(&video, u"Left"_s);
    EXPECT_TRUE(eventually([&] { return std::abs(video.findChild<Player*>()->position() - 5) < 0.1; }));
    press(&video, u"Return"_s);
    EXPECT_EQ(video.step().number, 3);

    Shown sound(Job::audio, {Step(Op::start, 1)}, makeClip(scratch.file(u"a.wav"_s), {.seconds = 3, .size = {}}));
    click(&sound, u"Set on timeline…"_s);
    EXPECT_TRUE(eventually([&] { return find<Waveform>(&sound, u"Waveform"_s)->peaks().size() == 160; }));
    press(&sound, u"End"_s);
    EXPECT_TRUE(comesToShow(&sound, u"Use 0:02"_s));
    press(&sound, u"Escape"_s);
    EXPECT_EQ(sound.step().number, 1);
}

TEST(StepPicker, MatchesTitlesAndDescriptionsAndCanHideAI)
{
    const Recipe text = workflow(Job::text, {Step(Op::trim)});
    // A query of spaces counts as empty and gives all choices; case and outer spaces are ignored
    // as well.
    EXPECT_EQ(StepPicker::matches(text, u"  "_s), text.choices());
    EXPECT_THAT(StepPicker::matches(text, u" INDENTS "_s), Contains(Op(Op::pretty)));
    EXPECT_THAT(StepPicker::matches(text, u"Summarise"_s), Contains(Op(Op::summarise)));
    Settings::aiVisible.set(false);
    EXPECT_THAT(StepPicker::matches(text, u"Summarise"_s), IsEmpty());
}

} // namespace
} // namespace parvalo
