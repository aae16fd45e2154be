/*
 * Checks planning from words alone, with no model involved. The first test covers the order in
 * which Planner::offline tries its sources, and the other two call Planner::legacy directly, once
 * for requests it accepts and once for those it refuses.
 */
#include "Outcome.h"

#include "planning/Planner.h"

using namespace parvalo;

TEST(OfflinePlanner, TriesTitlesThenPhrasesThenTheOlderRules)
{
    const Recipe& first = Recipe::defaults().first();
    // A preset is found by its title despite capitals and outer whitespace, and the preferred
    // audio kind doesn't get in the way.
    EXPECT_EQ(Planner::offline(u' ' + first.title.toUpper() + u'\n', Job::audio), first);

    // When nothing matches, the failure shown is the one naming the unknown words, not the general
    // hint from the older rules.
    const std::pair<QString, QString> cases[] = {
        {u"resize to 1200 px and save as WebP"_s, u"Images: Resize 1200, WebP 85"_s},
        {u"optimise for web"_s, u"Images: WebP 85"_s},
        {u"frobnicate"_s, notUnderstood(u"frobnicate"_s)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(outcomeOf([&] { return Planner::offline(each.first); }), each.second);
}

TEST(OfflinePlanner, OlderRulesBuildTitledWorkflows)
{
    // A pad gives the title “Square images” even if another step comes first, and a resize without
    // one gives “Image export”. Otherwise the title tends to follow the first step. When two sizes
    // are given, the later one wins: 1200 then 800 yields Resize 800.
    const struct {
        QString description;
        QString title;
        QString steps;
    } cases[] = {
        {u"Optimise for web"_s, u"WebP export"_s, u"Images: WebP 85"_s},
        {u"compress to 300kb"_s, u"JPEG size cap"_s, u"Images: JPEG size cap 300"_s},
        {u"jpeg under 300 kb"_s, u"JPEG size cap"_s, u"Images: JPEG size cap 300"_s},
        {u"800 px and webp"_s, u"Image export"_s, u"Images: Resize 800, WebP 85"_s},
        {u"remove background and png"_s, u"Remove background"_s, u"Images: Remove background, PNG"_s},
        {u"grayscale then mirror"_s, u"Greyscale"_s, u"Images: Greyscale, Mirror, PNG"_s},
        {u"trim whitespace and then sort lines"_s, u"Trim lines"_s, u"Text: Trim lines, Sort lines"_s},
        {u"slugify names, number files"_s, u"Slugify names"_s, u"Files: Slugify names, Number files 1"_s},
        {u"1200 px white square, jpeg at 70%"_s, u"Square images"_s,
         u"Images: Resize 1200, White square 1200, JPEG 70"_s},
        {u"remove background and 1200px white square"_s, u"Square images"_s,
         u"Images: Remove background, Resize 1200, White square 1200, PNG"_s},
        {u"fit my images to 900"_s, u"Image export"_s, u"Images: Resize 900, JPEG 85"_s},
        {u"grayscale and then mirror"_s, u"Greyscale"_s, u"Images: Greyscale, Mirror, PNG"_s},
        {u"grayscale,,mirror ,\trotate right"_s, u"Greyscale"_s, u"Images: Greyscale, Mirror, Rotate right, PNG"_s},
        {u"ocr and uppercase"_s, u"Read image text"_s, u"Images: Read image text, Uppercase"_s},
        {u"rotate pdf pages and extract pdf text"_s, u"Rotate pages"_s, u"PDF: Rotate pages, Extract text"_s},
        {u"trim whitespace, remove duplicates"_s, u"Trim lines"_s, u"Text: Trim lines, Remove duplicate lines"_s},
        {u"combine pdfs then reverse pdf pages"_s, u"Merge PDFs"_s, u"PDF: Merge PDFs, Reverse pages"_s},
        {u"1200 px then 800 px and webp"_s, u"Image export"_s, u"Images: Resize 800, WebP 85"_s},
    };
    for (const auto& each : cases) {
        // On failure there is no recipe to read, so the note is compared instead and the mismatch
        // shows the reason.
        const auto [recipe, note] = Glance::of([&] { return Planner::legacy(each.description); });
        EXPECT_EQ(recipe ? recipe->title : note, each.title) << each.description;
        EXPECT_EQ(outcomeOf([&] { return Planner::legacy(each.description); }), each.steps);
    }
}

TEST(OfflinePlanner, OlderRulesRefuseWithAHint)
{
    // Conflicting settings are refused, as with two formats or two percentages in one clause, and
    // so is a square without a size. Blank clauses and a connecting word glued to its neighbour
    // fail as well.
    for (const QString& description :
         {u"png at 80%"_s, u"square"_s, u"50% quality"_s, u"9000 px"_s, u"-5 px"_s, u"800 900"_s, u"jpeg 80% 70%"_s,
          u"png jpeg"_s, u""_s, u"grayscale, , mirror"_s, u"grayscale\n, mirror"_s, u"grayscale;mirror"_s,
          u"grayscale then and mirror"_s, u"mirror andgrayscale"_s, u"jpg and mirror"_s,
          u"1200 px and then 800 px, webp"_s}) {
        EXPECT_EQ(problemOf([&] { Planner::legacy(description); }),
                  u"Try “1200 px white square, JPEG at 85%” or “Convert to PNG”. You can also enter a preset name or "
                  u"link steps with “then”.")
            << description;
    }
}
