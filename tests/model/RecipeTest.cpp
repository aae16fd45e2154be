/*
 * Pins the rules a workflow must meet, the messages for one that breaks them, and the stored form
 * it is read back from. The validation tests turn each recipe into a string through one helper, so
 * a case compares the message and the step position at once. The storage tests encode recipes,
 * alter the bytes and load them again, or load the older form directly. Expectations are exact, so
 * changing a message, a default or a range means changing its cases here.
 */
#include "support/Support.h"

#include "model/OpCases.h"
#include "platform/base/Json.h"

namespace parvalo {
namespace {

/// The message, followed by the position of the step at fault when there is one.
QString verdict(const Recipe& recipe)
{
    try {
        recipe.validate();
        return "valid";
    } catch (const Problem& problem) {
        // Positions count from 0. A problem without a step searches for the null ID, and the
        // position that gives is dropped below. An ID that isn't in the pipeline would show up as
        // the number of steps.
        const auto step = std::ranges::find(recipe.pipeline, problem.step.value_or(QUuid()), &Step::id);
        const QString position = QString::number(step - recipe.pipeline.begin());
        return problem.errorDescription + (problem.step ? " @" + position : QString());
    }
}

TEST(Validation, ChecksTheWholeWorkflowFirst)
{
    // Each call starts from a new recipe that is valid by itself, so the one change made to it is
    // the only possible cause of a message.
    const auto with = [](const std::function<void(Recipe&)>& change) {
        Recipe recipe("Title", Job::text, {Op::trim});
        change(recipe);
        return verdict(recipe);
    };
    const QString badName = "Check the workflow name and version.";
    const QString badSteps = "Choose between 1 and 32 steps with distinct IDs.";
    // This title has 240 UTF-16 units but 120 visible characters, and it passes, while 121 plain
    // letters fail: the limit isn't measured in code units.
    EXPECT_EQ(with([](Recipe& recipe) { recipe.title = QString("e\u0301").repeated(120); }), "valid");
    EXPECT_EQ(with([](Recipe& recipe) { recipe.title = QString(121, u'a'); }), badName);
    EXPECT_EQ(with([](Recipe& recipe) { recipe.title = " \n"; }), badName);
    EXPECT_EQ(with([](Recipe& recipe) { recipe.version = 1; }), badName);
    EXPECT_EQ(with([](Recipe& recipe) { recipe.pipeline.clear(); }), badSteps);
    // Two steps are well within the limit of 32, so it is the repeated ID that is refused here.
    EXPECT_EQ(with([](Recipe& recipe) { recipe.pipeline += recipe.pipeline; }), badSteps);
    // The same operation may be repeated, since the recipe gives each step an ID of its own. 32 is
    // the last count accepted.
    EXPECT_EQ(verdict(Recipe("Title", Job::text, QList<Op>(32, Op::trim))), "valid");
    EXPECT_EQ(verdict(Recipe("Title", Job::text, QList<Op>(33, Op::trim))), badSteps);
}

TEST(Validation, ChecksEachStepsParameter)
{
    // The workflows in this test have one step, so a step at fault is at position 0.
    const QString oldNew = "Write it as old=new, such as draft=final. @0";
    const QString ratio = "Write the ratio as width:height, such as 16:9. @0";
    const QString fragment = "Enter a short filename fragment without slashes or colons. @0";
    // "Choose an output format." means that the parameter passed: that check covers the whole
    // workflow, comes later and names no step. So 8192 is accepted for Resize, while 0 and 8193
    // stop at its range. For a replacement, "a=" is valid because the new text may be empty, but
    // "=a=b" has no old text. A ratio may repeat its separators, as " 16 :x:9" does, but must come
    // to two numbers. The message for the expression "(" has no position because that problem
    // carries no step.
    const std::pair<Step, QString> cases[] = {
        {{Op::resize, 0, "x"}, "Only named steps accept text parameters. @0"},
        {{Op::resize, 8193}, "Resize requires 1–8192. @0"},
        {{Op::resize, 0}, "Resize requires 1–8192. @0"},
        {{Op::resize, 8192}, "Choose an output format."},
        {{Op::keepPages, "3-1"}, "Enter pages such as 1-3 or 2, 5-7. @0"},
        {{Op::replaceText, "a="}, "valid"},
        {{Op::replaceText, "=a=b"}, oldNew},
        {{Op::replaceText, "a=" + QString(199, u'b')}, oldNew},
        {{Op::replaceName, "a/b=c"}, "Names can't contain slashes or colons. @0"},
        {{Op::cropRatio, " 16 :x:9"}, "Choose an output format."},
        {{Op::cropRatio, "4:3:2"}, ratio},
        {{Op::cropRatio, "101:1"}, ratio},
        {{Op::cropRatio, "0:9"}, ratio},
        {{Op::cropRatio, "16"}, ratio},
        {{Op::cropRatio, "+16:9"}, "Choose an output format."},
        {{Op::prefixLines, ""}, "Enter up to 100 characters on one line. @0"},
        {{Op::prefixLines, QString(101, u'a')}, "Enter up to 100 characters on one line. @0"},
        {{Op::prefixLines, QString(100, u'a')}, "valid"},
        {{Op::stampPDF, QString(61, u'a')}, "Enter up to 60 characters of stamp text. @0"},
        {{Op::stampPDF, " DRAFT "}, "valid"},
        {{Op::match, QString(121, u'a')}, "Enter a short expression. @0"},
        {{Op::suffix, ""}, fragment},
        {{Op::suffix, "a:b"}, fragment},
        {{Op::prefixLines, "a\u2028"}, "Enter up to 100 characters on one line. @0"},
        {{Op::stampPDF, "a\tb"}, "Enter up to 60 characters of stamp text. @0"},
        {{Op::stampPDF, "   "}, "Enter up to 60 characters of stamp text. @0"},
        {{Op::match, ""}, "Enter a short expression. @0"},
        {{Op::match, "("}, "The value “(” is not a valid regular expression."},
        {{Op::suffix, QString(40, u'é')}, "Choose an output format."},
        {{Op::suffix, QString(41, u'é')}, fragment},
        {{Op::suffix, "a\u200B"}, fragment},
    };
    // The step is tried in the first job its tool lists, so the job suits the operation and the
    // outcome depends on the parameter.
    for (const auto& [step, expected] : cases)
        EXPECT_EQ(verdict(workflow(*step.op.tool().jobs.begin(), {step})), expected) << step.summary();
}

TEST(Validation, ChecksOrderAndCombinations)
{
    // One message covers two mistakes: an operation that doesn't fit the job, such as Resize on a
    // PDF, and one placed after the output step, such as Resize behind PNG.
    const QString move = "Move %1 before the output step or choose a compatible action. @%2";
    // What a step may follow depends on what the steps before it produce: Format JSON fits behind
    // JSON but not behind TSV, and a text step fits an image workflow once Op::read has run.
    // Naming steps may still follow an output. Transcription refuses a step on either side of it,
    // hence @0 in one case and @1 in the other. Two starts before a frame report the repetition,
    // while a single start reports the frame time, so repetition is checked first.
    const std::tuple<Job, QList<Op>, QString> cases[] = {
        {Job::pdf, {Op::resize}, move.arg("Resize", "0")},
        {Job::image, {Op::read, Op::upper, Op::prefix}, "valid"},
        {Job::image, {Op::png, Op::resize}, move.arg("Resize", "1")},
        {Job::image, {Op::jpeg, Op::png}, move.arg("PNG", "1")},
        {Job::image, {Op::png, Op::prefix}, "valid"},
        {Job::image, {Op::resize}, "Choose an output format."},
        {Job::files, {Op::zip}, "valid"},
        {Job::csv, {Op::json, Op::pretty}, "valid"},
        {Job::csv, {Op::tsv, Op::pretty}, move.arg("Format JSON", "1")},
        {Job::files, {Op::prefix, Op::zip}, "This batch operation runs alone."},
        {Job::audio, {Op::denoise, Op::start, Op::duration, Op::transcribe, Op::summarise}, "valid"},
        {Job::audio,
         {Op::normalise, Op::transcribe},
         "Transcription listens to the sound, so Normalise doesn't apply. @0"},
        {Job::audio, {Op::greyVideo, Op::mp3}, move.arg("Greyscale video", "0")},
        {Job::audio,
         {Op::transcribe, Op::prefix},
         "Transcription listens to the sound, so Add prefix doesn't apply. @1"},
        {Job::video, {Op::burnSubtitles, Op::mute}, "valid"},
        {Job::video, {Op::burnSubtitles, Op::webm}, "Burned-in subtitles need a video output: MP4 or MOV."},
        {Job::video, {Op::subtitles, Op::mute}, "Subtitles go into MP4 or MOV. Choose one of those as the output."},
        {Job::video, {Op::greyVideo, Op::mp3}, "Video filters cannot affect MP3 audio."},
        {Job::video, {Op::volume, Op::gif}, "This output has no sound to change."},
        {Job::video, {Op::speed, Op::frame}, "Set the frame time directly."},
        {Job::video, {Op::start, Op::start, Op::frame}, "Use one start and one duration."},
        {Job::video, {Op::start, Op::frame}, "Set the frame time directly."},
        {Job::video, {Op::duration, Op::gif}, "Use GIF preview duration."},
        {Job::video, {Op::duration, Op::duration, Op::videoCap}, "Use one start and one duration."},
        {Job::pdf, {Op::merge, Op::merge}, "Use Merge once."},
    };
    // Built as examples so that steps which take a text carry their default one. An empty text
    // could be refused by its own check and hide the rule under test.
    for (const auto& [job, ops, expected] : cases)
        EXPECT_EQ(verdict(Recipe::example("Title", job, ops)), expected);
}

TEST(Recipe, AnswersFromItsFirstStepOfAnOperation)
{
    // With Resize at 800 and then 400, both number() and limit() answer 800: later steps of the
    // same operation are neither added up nor preferred.
    const Recipe twice = workflow(Job::image, {Step(Op::resize, 800), Step(Op::resize, 400), Step(Op::jpeg, 70)});
    EXPECT_EQ(twice.number(Op::resize), 800);
    EXPECT_EQ(twice.limit(), 800);
    EXPECT_EQ(twice.quality(), 70);

    // Without a matching step, number() falls back to the operation's default, 1200 for Resize and
    // 1 for the sequence. limit() and quality() have fallbacks of their own, 0 and 100, so limit()
    // isn't simply number() of Resize.
    const Recipe empty("Empty", Job::image);
    const std::pair<Op, qint64> defaults[] = {{Op::resize, 1200}, {Op::png, 1200}, {Op::sequence, 1}};
    for (const auto& [op, number] : defaults)
        EXPECT_EQ(empty.number(op), number) << op.rawValue();
    EXPECT_EQ(empty.limit(), 0);
    EXPECT_EQ(empty.quality(), 100);
    EXPECT_FALSE(empty.output());
    EXPECT_FALSE(empty.usesAI());

    // Validation refuses two image outputs in a row, yet output() still answers with the first, so
    // it can be asked about a recipe that isn't valid.
    EXPECT_EQ(Recipe("Both", Job::image, {Op::resize, Op::jpeg, Op::png}).output(), Op::jpeg);
    EXPECT_TRUE(Recipe("Named", Job::files, {Op::contentName}).usesAI());
}

TEST(Recipe, LabelsEachStepAndSumsUpTheWorkflow)
{
    // A label shows the number with its unit, or the text, after the dot, and the title alone for
    // a step that takes neither. A plain prefix step has an empty text, which leaves the dot with
    // nothing behind it; the example carries "new-".
    const std::pair<Step, QString> labels[] = {
        {{Op::resize, 1600}, "Resize · 1600 px"},  {{Op::jpeg, 85}, "JPEG · 85 %"},
        {Step(Op::duration), "Duration · 15 sec"}, {Step::example(Op::prefix), "Add prefix · new-"},
        {Step(Op::prefix), "Add prefix · "},       {Step(Op::mono), "Greyscale"},
    };
    for (const auto& [step, label] : labels)
        EXPECT_EQ(step.summary(), label);

    EXPECT_EQ(workflow(Job::files, {Step(Op::sequence, 5), Step(Op::zip)}).summary(), "Number from 5 → ZIP archive");
    EXPECT_EQ(Recipe("Empty", Job::text).summary(), "");
    EXPECT_TRUE(Recipe("Empty", Job::text).steps().isEmpty());
}

TEST(Recipe, OffersTextStepsOnceItWritesText)
{
    const QList<Op>& images = Op::byJob(Job::image);
    EXPECT_EQ(Recipe("Photos", Job::image, {Op::png}).choices(), images);

    const QList<Op> afterReading = Recipe("Scans", Job::image, {Op::resize, Op::read}).choices();
    // The job's own operations come first and in their usual order. The slice below depends on
    // this, since it takes whatever follows them as the added text steps.
    EXPECT_EQ(afterReading.first(images.size()), images);
    const QList<Op> textSteps = afterReading.sliced(images.size());
    EXPECT_TRUE(textSteps.contains(Op::upper));
    // Add prefix already fits an image workflow, so it isn't offered a second time among the text
    // steps.
    EXPECT_FALSE(textSteps.contains(Op::prefix));

    const QList<Op>& tables = Op::byJob(Job::csv);
    // A table written as JSON gains just the two steps that work on JSON, not the general text
    // steps. This agrees with validation, which accepts Format JSON behind JSON.
    EXPECT_EQ(Recipe("Rows", Job::csv, {Op::json}).choices().sliced(tables.size()),
              (QList<Op>{Op::pretty, Op::compact}));
}

TEST(Recipe, KnowsBeforeItRunsWhetherItDrawsText)
{
    // One drawing step is enough wherever it stands: reversing pages gives false, and adding page
    // numbers behind it gives true. The answer comes from the steps alone, as no input exists yet.
    const struct {
        Recipe recipe;
        bool paints;
    } cases[] = {
        {Recipe("Pages", Job::pdf, {Op::reverse}), false},
        {Recipe("Pages", Job::pdf, {Op::reverse, Op::pageNumbers}), true},
        {Recipe("Scans", Job::pdf, {Op::searchable}), true},
        {Recipe("Pages", Job::pdf, {Op::extract}), true},
        {Recipe("Pages", Job::pdf, {Op::pagesPNG}), true},
        {Recipe("Photos", Job::image, {Op::resize, Op::jpeg}), false},
        {Recipe("Photos", Job::image, {Op::watermark, Op::jpeg}), true},
        {Recipe("Clips", Job::video, {Op::mp4}), false},
        {Recipe("Clips", Job::video, {Op::burnSubtitles}), true},
        {Recipe("Notes", Job::text, {Op::trim}), false},
        {Recipe("Letters", Job::document, {Op::word}), true},
    };
    for (const auto& [recipe, paints] : cases)
        EXPECT_EQ(recipe.paints(), paints) << recipe.summary().toStdString();
}

TEST(Recipe, AnExampleCarriesTheDefaultTexts)
{
    // The two recipes differ only in the text. The number is 1200 in both, the value a step holds
    // when its operation takes no number.
    const Step example = Recipe::example("Find matching lines", Job::text, {Op::match}).pipeline.first();
    const Step plain = Recipe("Find matching lines", Job::text, {Op::match}).pipeline.first();
    EXPECT_EQ(std::tuple(example.op, example.number, example.value), std::tuple(Op(Op::match), 1200, u"[0-9]+"_s));
    EXPECT_EQ(std::tuple(plain.op, plain.number, plain.value), std::tuple(Op(Op::match), 1200, QString()));
    EXPECT_TRUE(Recipe::example("None", Job::text, {}).pipeline.isEmpty());
}

TEST(PageRanges, ReadsRangesAsWritten)
{
    using Ranges = QList<PageRange>;
    // Ranges keep the order they were written in and may overlap. A single page n becomes {n, n},
    // an open end such as "5-" is read as page 5 alone, and the empty entry between two commas is
    // skipped.
    EXPECT_EQ(Recipe::pageRanges(u"2, 1 - 4,,2 to 3, 5-,+99999"),
              (Ranges{{2, 2}, {1, 4}, {2, 3}, {5, 5}, {99999, 99999}}));
    // The empty entry after the last comma isn't counted, so this is exactly 50 ranges, the most
    // that are accepted.
    EXPECT_TRUE(Recipe::pageRanges(QString("1,").repeated(50)));
    EXPECT_FALSE(Recipe::pageRanges(QString("1,").repeated(51)));
    // An entry holding only a blank is refused although an empty one is skipped, so "1, ,2" fails
    // where "4,,2" passes. Page numbers end at 99999, a range can't run backwards, and "to" is
    // read in lower case only.
    for (const QString text : {"", ",", "0", "3-1", "100000", "1-2-3", "1, ,2", "1 TO 3", "1.5"})
        EXPECT_FALSE(Recipe::pageRanges(text)) << text;
}

TEST(StoredWorkflows, LoadAllOrNothing)
{
    const QByteArray stored = Recipe::encode(Recipe::defaults());
    EXPECT_EQ(Recipe::load(stored), Recipe::defaults());
    // No bytes at all and an empty array both give an empty list instead of a problem, so a first
    // start needs no special case.
    EXPECT_TRUE(Recipe::load({}).isEmpty());
    EXPECT_TRUE(Recipe::load("[]").isEmpty());

    const Recipe& first = Recipe::defaults().first();
    // QUuid writes lower case while the stored form uses upper case, so the ID has to be converted
    // before it can be found in the bytes.
    const QByteArray upperId = first.id.toString(QUuid::WithoutBraces).toUpper().toLatin1();
    QByteArray lowerIds = Recipe::encode({first});
    // Without this check, a replacement that found nothing would leave the bytes unchanged, and
    // the next expectation would pass without testing anything.
    ASSERT_TRUE(lowerIds.contains(upperId));
    EXPECT_EQ(Recipe::load(lowerIds.replace(upperId, upperId.toLower())), QList<Recipe>{first});

    // Each pair makes one small change: the case of an operation's name, a key, the version, the
    // form of an ID, or a number turned into a string or a fraction. Any of them must fail the
    // whole load, not just lose the one workflow.
    const std::pair<QByteArray, QByteArray> damage[] = {
        {"\"Resize\"", "\"resize\""}, {"\"value\"", "\"other\""}, {"\"version\":2", "\"version\":1"},
        {"\"id\":\"", "\"id\":\"{"},  {":1600", ":\"1600\""},     {":1600", ":1600.5"},
    };
    for (const auto& [before, after] : damage)
        EXPECT_THROW(Recipe::load(QByteArray(stored).replace(before, after)), Problem) << after.data();
    // A single workflow that isn't inside an array is refused, even though its own fields are
    // intact.
    EXPECT_THROW(Recipe::load(Recipe::defaults().first().toJson().data()), Problem);

    // This recipe has no steps, so it would also fail validation. That the duplicate is reported
    // shows that IDs are compared before each workflow is validated.
    const Recipe invalid("Twice", Job::text);
    EXPECT_EQ(problemOf([&] { Recipe::load(Recipe::encode({invalid, invalid})); }), "Duplicate workflow IDs.");
}

TEST(StoredWorkflows, ReadANumberThatAStepDoesNotTakeAsTheUnusedOne)
{
    // The first step takes no number and the second does, so the same kind of edit to the stored
    // bytes must be ignored for one and kept for the other.
    const Recipe changed("Changed", Job::image, {numberless(Job::image, Op::Group::change), Op::jpeg});
    const QByteArray stored = Recipe::encode({changed});
    ASSERT_TRUE(stored.contains(R"("number":1200)"));
    // The assistant sent a number with such a step, and it was kept: a Sharpen that took a strength would take it up.
    const QList<Recipe> loaded = Recipe::load(QByteArray(stored).replace(R"("number":1200)", R"("number":5)"));
    // The 5 is gone after loading: the step holds 1200 again and equals the one that was encoded.
    EXPECT_EQ(loaded, QList<Recipe>{changed});
    // A number the operation takes is read as it was, and validation still refuses one outside its range.
    EXPECT_EQ(problemOf([&] { Recipe::load(QByteArray(stored).replace(R"("number":85)", R"("number":150)")); }),
              "JPEG requires 1–100.");
}

TEST(StoredWorkflows, AGainedNumberTakesItsDefaultForOneOutsideItsRange)
{
    using Number = std::optional<Tool::Number>;
    const Number none;
    const Number quality = Tool::Number{u"%", 85};
    const Number gained = Tool::Number{.unit = u"%", .initial = 50, .gained = true};
    const Op::Range percent{1, 100};
    // There are three outcomes. Without a number to take, anything becomes the unused one. A
    // gained number outside 1 to 100 becomes its initial 50, while 5 and 100 are kept. A number
    // that was always taken passes through even at 150, which leaves the refusal to validation.
    const std::tuple<Number, qint64, qint64> cases[] = {
        {none, 5, Step::unusedNumber},
        {none, Step::unusedNumber, Step::unusedNumber},
        {gained, Step::unusedNumber, 50},
        {gained, 0, 50},
        {gained, 100, 100},
        {gained, 5, 5},
        {quality, 150, 150},
        {quality, 60, 60},
    };
    for (const auto& [taken, number, read] : cases)
        EXPECT_EQ(Step::readNumber(taken, percent, number), read) << number;
}

TEST(StoredWorkflows, MigrateFromTheLegacyForm)
{
    // Wraps the settings in an array with one workflow that has neither a pipeline nor a version,
    // only the older fields.
    const auto load = [](const QString& settings) {
        return Recipe::load(
            uR"([{"id": "0a1b2c3d-0000-4000-8000-000000000001", "title": "Old", %1}])"_s.arg(settings).toUtf8());
    };
    // A limit of 1600 becomes the size of both the resize and the square. The quality of 0 does no
    // harm, because PNG takes none.
    const Recipe square = load(R"("job": "Images", "limit": 1600, "square": true, "png": true, "quality": 0)").first();
    EXPECT_EQ(square.steps(), (QStringList{"Resize · 1600 px", "White square · 1600 px", "PNG"}));
    EXPECT_EQ(square.id, QUuid("0a1b2c3d-0000-4000-8000-000000000001"));
    // A limit of 0 adds no resize step, which leaves JPEG alone. The PDF job ignores the image
    // settings even when they are set.
    const std::pair<QString, QString> migrated[] = {
        {R"("job": "Images", "limit": 0, "square": false, "png": false, "quality": 80)", "JPEG · 80 %"},
        {R"("job": "PDF", "limit": 1600, "square": true, "png": true, "quality": 80)", "Merge PDFs"},
        {R"("job": "Checksums", "limit": 0, "square": false, "png": false, "quality": 0)", "SHA-256"},
    };
    for (const auto& [settings, summary] : migrated)
        EXPECT_EQ(load(settings).first().summary(), summary);
    // Migrated workflows are validated like any others. Text yields no steps at all, a square
    // takes over the limit of 0, and JPEG takes over the quality of 0, so each breaks a rule.
    const std::pair<QString, QString> refused[] = {
        {R"("job": "Text", "limit": 0, "square": false, "png": false, "quality": 80)",
         "Choose between 1 and 32 steps with distinct IDs."},
        {R"("job": "Images", "limit": 0, "square": true, "png": true, "quality": 80)", "White square requires 1–8192."},
        {R"("job": "Images", "limit": 0, "square": false, "png": false, "quality": 0)", "JPEG requires 1–100."},
    };
    for (const auto& [settings, message] : refused)
        EXPECT_EQ(problemOf([&] { load(settings); }), message);
}

} // namespace
} // namespace parvalo
