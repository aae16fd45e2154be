/*
 * Holds the catalogues of operations, workflows, screens and utilities to their totals and to the
 * rules that the rest of the application relies on. Most tests walk over all cases, so a new entry
 * is checked without being added here, while tables spell out the edges of ranges, phrases and
 * sentences. Steps are checked with their number and text, and recipes with the summary, symbol
 * and order that follow from their steps. The tests that switch AI off do so in stored settings,
 * so the order of their lines matters. The last two tests cover the application's name and the
 * destination of results.
 */
#include "support/Support.h"

#include "model/Brand.h"
#include "model/OpCases.h"
#include "model/Preferences.h"
#include "model/ToolScreen.h"
#include "model/Utility.h"
#include "platform/base/Regex.h"
#include "platform/base/Settings.h"
#include "platform/base/UserDefaults.h"

#include <QFile>
#include <QSet>

namespace parvalo {
namespace {

/// Every other test takes its counts from the catalogues. Here they are written out, so that a change to them is
/// made on purpose, and the README says the same.
TEST(Catalog, HoldsTheTotalsThatItIsKnownBy)
{
    // A QMap lists its values by key, so the totals below stand in the order of the enums. A value
    // that no operation uses would be missing from the list instead of showing as 0.
    QMap<Op::Group, int> groups;
    QMap<Tool::Control, int> controls;
    QMap<Tool::AI, int> models;
    // Starts as eight zeros, one for each entry of the array in the loop. A new trait needs a
    // place in both and in the expected list.
    QList<int> traits(8);
    int numbered = 0;
    int named = 0;
    size_t phrases = 0;
    for (const Op op : Op::allCases()) {
        const Tool& tool = op.tool();
        groups[tool.kind] += 1;
        controls[tool.control] += 1;
        models[tool.ai] += 1;
        const Tool::Traits& held = tool.traits;
        const bool has[] = {held.writesText, held.runsAlone,   held.holdsSubtitles, held.filtersVideo,
                            held.listens,    held.shapesSound, held.soundless,      held.paints};
        for (size_t index = 0; index < std::size(has); ++index)
            traits[qsizetype(index)] += has[index] ? 1 : 0;
        numbered += tool.number ? 1 : 0;
        named += tool.text ? 1 : 0;
        phrases += tool.phrases.size();
    }
    QList<qsizetype> operations;
    QList<qsizetype> workflows;
    for (const Job job : Job::allCases()) {
        operations.append(Op::byJob(job).size());
        workflows.append(std::ranges::count(Recipe::defaults(), job, &Recipe::job));
    }
    EXPECT_EQ(Op::allCases().size(), 239);
    EXPECT_EQ(Op::count, 239u);
    // The three totals add up to 239, as each operation is in one group. The same holds for the
    // controls and the AI kinds below.
    EXPECT_EQ(groups.values(), (QList<int>{154, 74, 11}));
    EXPECT_EQ(numbered, 44);
    EXPECT_EQ(named, 19);
    EXPECT_EQ(phrases, 255u);
    EXPECT_EQ(controls.values(), (QList<int>{211, 17, 4, 3, 4}));
    EXPECT_EQ(models.values(), (QList<int>{233, 3, 3}));
    EXPECT_EQ(traits, (QList<int>{8, 10, 4, 8, 2, 3, 3, 17}));
    // These add up to 300, more than the 239 operations, because one operation can be listed under
    // several kinds of file.
    EXPECT_EQ(operations, (QList<qsizetype>{58, 28, 81, 38, 17, 3, 31, 37, 7}));
    EXPECT_EQ(Recipe::defaults().size(), 251);
    // These add up to 251, since a workflow has a single kind.
    EXPECT_EQ(workflows, (QList<qsizetype>{53, 30, 69, 27, 17, 3, 19, 25, 8}));
    EXPECT_EQ(ToolScreen::allCases().size(), 16);
    EXPECT_EQ(Utility::allCases().size(), 18);

    QFile readme(README_FILE);
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // Turns line breaks into single spaces, so that a phrase that wraps in the README is still
    // found.
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    EXPECT_TRUE(text.contains(u"%1 operations"_s.arg(Op::count)));
    EXPECT_TRUE(text.contains(u"%1 workflows ready to use"_s.arg(Recipe::defaults().size())));
    // The position of each word is its number, with "none" at 0. The list ends at twenty, so a
    // larger total needs more words here.
    const QStringList spelled{"none",     "one",     "two",     "three",     "four",     "five",     "six",
                              "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
                              "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    EXPECT_TRUE(text.contains(spelled.value(ToolScreen::count) + u" screens"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(text.contains(spelled.value(Utility::count) + u" instant utilities"_s, Qt::CaseInsensitive));
}

TEST(Catalog, EveryOperationIsConsistent)
{
    for (const Op op : Op::allCases()) {
        SCOPED_TRACE(op.rawValue());
        const Tool& tool = op.tool();
        // The title doubles as the stored name, so two operations with one title couldn't both be
        // found again.
        EXPECT_EQ(Op::fromRawValue(tool.title), op);
        // A step is set by a number or by a text, and not by both.
        EXPECT_FALSE(tool.number && tool.text);
        EXPECT_EQ(op.presets().isEmpty(), !tool.number);
        // Holds for operations without a number too: their steps carry the unused 1200, and their
        // range has to admit it.
        EXPECT_TRUE(op.range().contains(Step(op).number));
        if (tool.number && tool.number->gained) {
            // For a range such as 1 to 100, a stored 1200 lies outside and can be told from a
            // choice. A range that includes 1200 can't tell them apart, so there it must be the
            // initial number as well.
            EXPECT_TRUE(!op.range().contains(Step::unusedNumber) || tool.number->initial == Step::unusedNumber)
                << "the steps saved without a number carry 1200, which would then read as a number chosen";
        }
        for (const qint64 preset : op.presets())
            EXPECT_TRUE(op.range().contains(preset));
        // A brace left in the sentence would be a placeholder that wasn't filled in.
        EXPECT_FALSE(Step::example(op).detail().contains(u'{'));
        EXPECT_GT(tool.phrases.size(), 0u);
        // Wrapped in the same way as when whole phrases are matched, so a pattern that breaks the
        // expression shows up here by name.
        for (const QStringView phrase : tool.phrases)
            EXPECT_NO_THROW(Regex(u"^(?:%1)$"_s.arg(phrase)));
        // The bar divides words for the two sides of a neutral number, as in "slower" at 99% speed
        // and "faster" at 101%.
        if (tool.detail.contains(u'|')) {
            EXPECT_TRUE(tool.neutral) << "a word for the side of the neutral number needs one";
        }
    }
}

TEST(Catalog, EveryKindOfFileSaysWhatItIsAndOnlyChecksumsHaveNoBoard)
{
    for (const Job job : Job::allCases()) {
        EXPECT_FALSE(job.icon().isEmpty() || job.example().isEmpty() || job.noun().isEmpty()) << job.rawValue();
        EXPECT_EQ(job.description().isEmpty(), job == Job::hash) << job.rawValue();
    }
    EXPECT_EQ(Job(Job::audio).noun(), u"recordings"_s);
    EXPECT_EQ(Job(Job::text).noun(), u"files"_s);
}

TEST(Catalog, ListsEachOperationUnderEveryKindThatMayUseIt)
{
    // Returns the kinds in the order of Job::allCases, so the expected lists must follow that
    // order too.
    const auto kindsOf = [](Op op) {
        QList<Job> kinds;
        for (const Job job : Job::allCases()) {
            if (Op::byJob(job).contains(op))
                kinds.append(job);
        }
        return kinds;
    };
    const QList<Job> renamed{Job::image, Job::text, Job::csv, Job::files, Job::audio, Job::video};
    EXPECT_EQ(kindsOf(Op::mediaInfo), (QList<Job>{Job::audio, Job::video}));
    EXPECT_EQ(kindsOf(Op::extract), (QList<Job>{Job::pdf, Job::document}));
    EXPECT_EQ(kindsOf(Op::word), (QList<Job>{Job::pdf, Job::document}));
    EXPECT_EQ(kindsOf(Op::contentName), QList<Job>{Job::files});

    // Renaming steps are shared by six kinds. The one that names by content is left out here
    // because it belongs to plain files alone, as checked above.
    for (const Op op : Op::allCases()) {
        if (op.tool().kind == Op::Group::rename && op != Op::contentName) {
            EXPECT_EQ(kindsOf(op), renamed) << op.rawValue();
        }
    }
    EXPECT_EQ(Step::example(Op::prefixLines).value, "- ");
}

TEST(Catalog, BoundsAndSuggestsNumbersByOperation)
{
    // A lower bound of 0 marks operations for which zero means something, such as starting at the
    // beginning. PNG takes no number, so it shows the range used when none is set, and has no
    // presets.
    const std::tuple<Op, Op::Range, QList<qint64>> cases[] = {
        {Op::frame, {0, 999'999}, {0, 1, 3, 5, 10}},
        {Op::start, {0, 999'999}, {0, 1, 3, 5, 10}},
        {Op::gif, {1, 30}, {2, 4, 6, 10}},
        {Op::percent, {1, 100}, {25, 50, 75}},
        {Op::volume, {10, 400}, {50, 80, 120, 150, 200}},
        {Op::webp, {1, 100}, {60, 70, 80, 85, 90, 95}},
        {Op::setHeight, {1, 8192}, {800, 1200, 1600, 2048}},
        {Op::duration, {1, 999'999}, {5, 10, 15, 30, 60}},
        {Op::budget, {1, 999'999}, {100, 200, 500, 1000}},
        {Op::saturation, {0, 300}, {0, 50, 130, 160}},
        {Op::rounded, {1, 2000}, {16, 32, 64, 128}},
        {Op::screenshotFrame, {0, 400}, {32, 64, 96, 128}},
        {Op::png, {1, 8192}, {}},
    };
    for (const auto& [op, range, presets] : cases) {
        EXPECT_EQ(op.range().lower, range.lower) << op.rawValue();
        EXPECT_EQ(op.range().upper, range.upper) << op.rawValue();
        EXPECT_EQ(op.presets(), presets) << op.rawValue();
    }
}

TEST(Catalog, PhrasesNameWholePhrasesInAnyLetterCase)
{
    // The parameter that a phrase gives, or nothing when the phrase doesn't name the operation.
    const auto captured = [](Op op, QString phrase) -> std::optional<QString> {
        for (const QStringView pattern : op.tool().phrases) {
            // Anchored at both ends, so extra words such as "please" prevent a match. The group
            // keeps alternatives within a phrase inside the anchors.
            const Regex whole(u"^(?:%1)$"_s.arg(pattern), {.ignoreCase = true});
            if (const auto match = whole.first(phrase))
                return match->groupCount() > 0 ? match->text(1) : QString();
        }
        return {};
    };
    // "shrink" names both budget and compress, so a phrase needn't belong to a single operation.
    // An empty parameter means that the phrase matched but gave no number.
    const std::tuple<Op, QString, std::optional<QString>> cases[] = {
        {Op::resize, "resize to 1200 px", "1200"},
        {Op::resize, "Scale images down to 800 pixels", "800"},
        {Op::resize, "resize", ""},
        {Op::resize, "please resize", std::nullopt},
        {Op::mono, "b&w", ""},
        {Op::mono, "Desaturate", ""},
        {Op::mono, "greyscale video", std::nullopt},
        {Op::greyVideo, "no colour", ""},
        {Op::budget, "shrink", ""},
        {Op::compress, "shrink", ""},
    };
    for (const auto& [op, phrase, parameter] : cases)
        EXPECT_EQ(captured(op, phrase), parameter) << op.rawValue() << " " << phrase;
}

TEST(Catalog, EveryReadyMadeWorkflowIsValidAndHasItsOwnTitle)
{
    QSet<QString> titles;
    for (const Recipe& recipe : Recipe::defaults()) {
        EXPECT_EQ(problemOf([&] { recipe.validate(); }), "(no problem)") << recipe.title;
        // Put in small letters because workflows are also named by title in any letter case, so
        // two titles that differ in case alone would clash.
        titles.insert(recipe.title.toLower());
    }
    EXPECT_EQ(titles.size(), Recipe::defaults().size());
    // Fixes a place in the list, so an entry inserted before it shows up here.
    EXPECT_EQ(Recipe::defaults()[28].title, "Export WebP");
    EXPECT_EQ(readyMade(u"Email photos").summary(), "Resize · 960 px → JPEG · 70 %");
    EXPECT_EQ(readyMade(u"Tidy a list").summary(), "Trim → Skip blanks → Deduplicate → Sort");
    EXPECT_EQ(readyMade(u"Watermark photos").summary(), "Watermark · Sample → JPEG · 85 %");
    EXPECT_EQ(readyMade(u"Square thumbnails").displayIcon(), QString("crop"));
    EXPECT_FALSE(readyMade(u"Web images").displayIcon());
}

TEST(Catalog, ReadyMadeWorkflowsComeInTheirOrderWithTheirDefaults)
{
    // New workflows come after these, so the places of the ones that were there stay.
    const QList<Recipe>& all = Recipe::defaults();
    // Index 250 is read next, so the test must stop here if the list is shorter.
    ASSERT_GT(all.size(), 250);
    EXPECT_EQ((QStringList{all[0].title, all[27].title, all[250].title}),
              (QStringList{"Web images", "File checksums", "Document photos to PDF"}));
    // Asking again must give the same identity, not a fresh one for each call.
    EXPECT_EQ(Recipe::defaults().first().id, all.first().id);

    // Gathered in list order, so the check catches a workflow that starts or stops using AI as
    // well as one that moves.
    QStringList usingAI;
    for (const Recipe& recipe : all) {
        if (recipe.usesAI())
            usingAI.append(recipe.title);
    }
    EXPECT_EQ(usingAI, (QStringList{"Summarise text", "Translate text", "Tidy writing", "Summarise a PDF",
                                    "Summarise a document", "Clean up scanned text", "Alt text for images",
                                    "Read receipts into CSV", "Name photos by content", "Summarise a recording"}));

    const QList<Step>& watermark = readyMade(u"Watermark photos").pipeline;
    // The watermark takes a text, so its number is just the unused default. The JPEG step is the
    // reverse, with a quality and an empty text.
    EXPECT_EQ(watermark[0].number, 1200);
    EXPECT_EQ(watermark[0].value, "Sample");
    EXPECT_EQ(watermark[1].number, 85);
    EXPECT_EQ(watermark[1].value, "");
    EXPECT_EQ(readyMade(u"Product squares").summary(), "Resize · 1200 px → White square → JPEG · 90 %");
}

TEST(Catalog, AWorkflowsSymbolIsThatOfItsFirstStepThatHasOne)
{
    // Resize and JPEG have no symbol, as the "Plain" case shows, so in "Faces" resize is passed
    // over and the second step gives it. An empty recipe has none.
    const std::pair<Recipe, std::optional<QString>> cases[] = {
        {readyMade(u"Scan photos of documents"), "doc.viewfinder"},
        {Recipe("Faces", Job::image, {Op::resize, Op::blurFaces, Op::blur, Op::png}), "face.dashed"},
        {Recipe("Plain", Job::image, {Op::resize, Op::jpeg}), std::nullopt},
        {Recipe("Empty", Job::image), std::nullopt},
    };
    for (const auto& [recipe, symbol] : cases)
        EXPECT_EQ(recipe.displayIcon(), symbol) << recipe.title;
}

TEST(Catalog, ExplainsAStepWithItsOwnNumberOrText)
{
    // Quality reads as smaller files up to 74, balanced from 75 to 89 and near original from 90.
    // The prefix with braces and a percent sign must appear as typed, not be taken for
    // placeholders. A replacement skips a leading equals sign and divides at the next, so "=a=b=c"
    // means "a" and "b=c". Without a complete pair the general explanation stands instead.
    const std::pair<Step, QString> cases[] = {
        {{Op::jpeg, 74}, "JPEG at 74% quality, smaller files."},
        {{Op::webp, 75}, "WebP at 75% quality, balanced."},
        {{Op::heic, 90}, "HEIC at 90% quality, near original."},
        {{Op::duration, 1}, "Keeps 1 second."},
        {{Op::duration, 15}, "Keeps 15 seconds."},
        {{Op::start, 0}, "Starts at the beginning."},
        {{Op::speed, 99}, "Plays at 99% speed, slower."},
        {{Op::contrast, 100}, "Leaves contrast unchanged."},
        {{Op::prefix, "{s}%1{}"}, "“{s}%1{}photo.jpg”"},
        {{Op::replaceName, "=a=b=c"}, "Replaces “a” with “b=c” in names."},
        {{Op::replaceName, "a="}, "Replaces text in each file name. Write it as old=new."},
        {{Op::replaceName, "a"}, "Replaces text in each file name. Write it as old=new."},
        {{Op::jpeg, 89}, "JPEG at 89% quality, balanced."},
        {{Op::jpeg, 90}, "JPEG at 90% quality, near original."},
        {{Op::speed, 100}, "Keeps the original speed."},
        {{Op::speed, 101}, "Plays at 101% speed, faster."},
        {{Op::volume, 100}, "Keeps the original volume."},
        {{Op::volume, 50}, "Sets volume to 50%, quieter."},
        {{Op::volume, 150}, "Sets volume to 150%, louder."},
        {{Op::brightness, 100}, "Leaves brightness unchanged."},
        {{Op::saturation, 130}, "Saturation at 130%."},
        {{Op::start, 7}, "Skips the first 7 sec."},
        {{Op::headRows, 1}, "Keeps the header and the first 1 row."},
        {{Op::match, "a+"}, "Keeps lines matching a+"},
        {Step::example(Op::replaceText), "Replaces “colour” with “color”."},
        {Step::example(Op::prefix), "“new-photo.jpg”"},
        {{Op::mono, 5, ""}, "Removes colour."},
    };
    for (const auto& [step, sentence] : cases)
        EXPECT_EQ(step.detail(), sentence);
}

TEST(Catalog, ScreensAndUtilitiesMatchEveryWordOfAQuery)
{
    // Searches the screens that are shown, not all there are, so the AI setting changes what it
    // finds.
    const auto screens = [](QStringView query) {
        QStringList titles;
        for (const ToolScreen screen : ToolScreen::shown()) {
            if (screen.matches(query))
                titles.append(screen.title());
        }
        return titles;
    };
    // All words must match, but in any order and letter case, as the query with its words swapped
    // shows.
    EXPECT_EQ(screens(u"CUT audio"), QStringList{"Trim Audio"});
    EXPECT_EQ(screens(u"cut"), (QStringList{"Remove Background", "Trim Video", "Trim Audio"}));
    EXPECT_EQ(screens(u"audio cut"), QStringList{"Trim Audio"});
    // Every screen that works on PDFs is found by the kind's name, and "Scan Documents" by its promise.
    QStringList forPDFs;
    for (const ToolScreen screen : ToolScreen::shown()) {
        if (screen.jobs().contains(Job::pdf) || screen == ToolScreen::scanDocument)
            forPDFs.append(screen.title());
    }
    EXPECT_EQ(screens(u"PDF"), forPDFs);
    EXPECT_TRUE(forPDFs.contains(u"Merge PDFs"_s) && forPDFs.contains(u"Scan Documents"_s));
    EXPECT_EQ(screens(u"developer"), QStringList());
    // A query of blanks has no words to fail on, so every screen matches. This comes before AI is
    // switched off, which would hide one.
    EXPECT_EQ(screens(u"  ").size(), ToolScreen::count);
    Settings::aiVisible.save(false);
    EXPECT_EQ(screens(u"tldr"), QStringList());
    // Every utility answers to "developer", although no screen does.
    EXPECT_EQ(std::ranges::count_if(Utility::allCases(), [](Utility each) { return each.matches(u"developer"); }),
              Utility::count);
    EXPECT_EQ(std::ranges::count_if(Utility::allCases(), [](Utility each) { return each.matches(u"  "); }),
              Utility::count);
}

TEST(Catalog, ScreensAndUtilitiesAreFoundByTheirExactStoredNames)
{
    // Screens are stored under a name written like an identifier, utilities under one like a
    // title. Neither lookup forgives a different letter case or a space.
    EXPECT_EQ(ToolScreen::fromRawValue(u"compressVideo"), ToolScreen::compressVideo);
    EXPECT_FALSE(ToolScreen::fromRawValue(u"Compress Video"));
    EXPECT_EQ(Utility::fromRawValue(u"Base64"), Utility::base64);
    EXPECT_FALSE(Utility::fromRawValue(u"base64"));
}

TEST(Catalog, SummariseIsOfferedUnlessAIIsSwitchedOff)
{
    const auto offersSummarise = [] {
        const QList<ToolScreen> shown = ToolScreen::shown();
        return std::pair(shown.size(), shown.contains(ToolScreen::summarise));
    };
    // The full count is the starting point: Summarise is the one screen that the setting takes
    // away.
    const auto all = qsizetype(ToolScreen::count);
    EXPECT_EQ(offersSummarise(), std::pair(all, true));
    Settings::aiVisible.save(false);
    EXPECT_EQ(offersSummarise(), std::pair(all - 1, false));
    // Stores a text where a truth value belongs. It can't be read as one, so it counts as not set
    // and the screen is back.
    UserDefaults::standard().update(Settings::aiVisible.key(), [](const Json&) { return Json(u"no"_s); });
    EXPECT_EQ(offersSummarise(), std::pair(all, true));
    Settings::aiVisible.save(false);
    // Removing the setting brings back the default, which shows the screen.
    Settings::aiVisible.remove();
    EXPECT_EQ(offersSummarise(), std::pair(all, true));
}

TEST(Brand, ANameThatCouldLeaveTheDestinationIsNotUsed)
{
    // Blanks around the name are trimmed, and a blank file gives an empty name, not the default. A
    // slash, a line break inside the name or a byte that isn't UTF-8 leads to the default.
    const std::pair<QByteArray, QString> cases[] = {
        {" My Files\n", "My Files"}, {"\n", ""}, {"../../x", "Parvalo"}, {"a\nb", "Parvalo"}, {"caf\xE9", "Parvalo"},
    };
    for (const auto& [content, name] : cases)
        EXPECT_EQ(Brand::read(Scratch().write("Brand.txt", content)), name);
    EXPECT_EQ(Brand::read("/nowhere/Brand.txt"), "Parvalo");
}

TEST(Preferences, TheDestinationIsKnownOnlyWhenItCanBeUsed)
{
    const Scratch scratch;
    const QStringList files{"/a/1.txt", "/b/2.txt"};
    // No mode is stored yet, so the place can't be known in advance.
    EXPECT_FALSE(Preferences::destination(files));
    Settings::outputMode.save("beside");
    // With files from several folders, the folder of the first one counts.
    EXPECT_EQ(Preferences::destination(files), QString("/a"));
    Settings::outputMode.save("folder");
    // The path exists but is a file, so no results could go into it and no destination is given.
    Settings::outputFolder.save(scratch.write("a file"));
    EXPECT_FALSE(Preferences::destination(files));
    Settings::outputFolder.save(scratch.path());
    EXPECT_EQ(Preferences::destination(files), scratch.path());
}

} // namespace
} // namespace parvalo
