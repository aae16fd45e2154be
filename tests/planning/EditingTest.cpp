/*
 * Checks how a typed request changes an existing workflow, then how the recipe helpers insert,
 * validate, search and suggest. The editing tests hand an editor function, a starting recipe and a
 * table of requests to expectEdits, which compares the text made by outcomeOf. Because a refusal
 * is turned into its message, successes and failures sit in the same table. Rows don't build on
 * one another: the starting recipe is passed again for each request.
 */
#include "Outcome.h"

#include "model/OpCases.h"
#include "planning/Phrasebook.h"
#include "planning/Planner.h"
#include "planning/Recipes.h"

using namespace parvalo;

namespace {

using Cases = std::initializer_list<std::pair<QString, QString>>;

// The editor is a plain function pointer, so Phrasebook::amend, Planner::legacyEdit and
// Planner::edit can be swapped in without a wrapper. The recipe is const and reused, so rows can
// be reordered or removed freely. The request is printed when a row fails.
void expectEdits(Recipe (*editor)(const Recipe&, const QString&), const Recipe& recipe, Cases cases)
{
    for (const auto& each : cases)
        EXPECT_EQ(outcomeOf([&] { return editor(recipe, each.first); }), each.second) << each.first;
}

// Renders as “Images: Resize 1200, Greyscale, PNG”, so step 1 is Resize, step 2 is Greyscale and
// step 3 is the output. Expected texts and step numbers below depend on this order.
const Recipe greyPhotos(u"Grey"_s, Job::image, {Op::resize, Op::mono, Op::png});
const QString unchanged = u"The workflow already does that. Nothing changed."_s;

} // namespace

TEST(Amending, MovesRemovesAddsAndChangesSteps)
{
    // Clause order doesn't matter for a size and a pad: both orders give Resize 500 and White
    // square 500, placed before PNG. WebP takes the place of PNG instead of joining it, and
    // reading text drops the image output. “remove background” adds a step here because the recipe
    // has no such step to remove.
    expectEdits(Phrasebook::amend, greyPhotos,
                {
                    {u"remove the greyscale step"_s, u"Images: Resize 1200, PNG"_s},
                    {u"remove step 1"_s, u"Images: Greyscale, PNG"_s},
                    {u"move greyscale to the TOP"_s, u"Images: Greyscale, Resize 1200, PNG"_s},
                    {u"move step 1 down"_s, u"Images: Greyscale, Resize 1200, PNG"_s},
                    {u"resize to 800 px, remove greyscale"_s, u"Images: Resize 800, PNG"_s},
                    {u"prefix web-"_s, u"Images: Resize 1200, Greyscale, PNG, Add prefix ‘web-’"_s},
                    {u"500 px, pad"_s, u"Images: Resize 500, Greyscale, White square 500, PNG"_s},
                    {u"pad, 500 px"_s, u"Images: Resize 500, Greyscale, White square 500, PNG"_s},
                    {u"webp, quality 60"_s, u"Images: Resize 1200, Greyscale, WebP 60"_s},
                    {u"read text, uppercase"_s, u"Images: Resize 1200, Greyscale, Read image text, Uppercase"_s},
                    {u"remove background"_s, u"Images: Resize 1200, Greyscale, Remove background, PNG"_s},
                });
    // The same words as above now delete, since the cutout step is present. “remove duplicates”
    // below is read the same way when a unique step exists.
    expectEdits(Phrasebook::amend, workflow(Job::image, {Step(Op::cutout), Step(Op::png)}),
                {{u"remove background"_s, u"Images: PNG"_s}});
    expectEdits(Phrasebook::amend, workflow(Job::text, {Step(Op::trim), Step(Op::unique)}),
                {{u"remove duplicates"_s, u"Text: Trim lines"_s}});
    // A new page range overwrites the value of the existing step, 1-3 becoming 1-5, and no second
    // Keep pages step appears.
    expectEdits(Phrasebook::amend, workflow(Job::pdf, {Step(Op::keepPages, u"1-3"_s)}),
                {{u"first 5 pages"_s, u"PDF: Keep pages ‘1-5’"_s}});
    // A single existing redaction is replaced: Eve goes, and Alice and Bob take its place.
    expectEdits(Phrasebook::amend, workflow(Job::pdf, {Step(Op::redact, u"Eve"_s)}),
                {{u"redact Alice and redact Bob"_s, u"PDF: Redact text ‘Alice’, Redact text ‘Bob’"_s}});
    // With two redactions already there, a new text is added as a third and the others stay.
    // Repeating Bob counts as no change. Removal can be narrow or broad: “remove redact Bob” drops
    // one step, while “remove the redact step” drops both.
    expectEdits(Phrasebook::amend,
                workflow(Job::pdf, {Step(Op::redact, u"Alice"_s), Step(Op::redact, u"Bob"_s), Step(Op::reverse)}),
                {{u"redact Eve, remove reverse"_s, u"PDF: Redact text ‘Alice’, Redact text ‘Bob’, Redact text ‘Eve’"_s},
                 {u"redact Bob"_s, u"The workflow already does that. Nothing changed."_s},
                 {u"remove redact Bob"_s, u"PDF: Redact text ‘Alice’, Reverse pages"_s},
                 {u"remove the redact step"_s, u"PDF: Reverse pages"_s}});

    // An amended recipe is still the same recipe, so its id and title must survive.
    const Recipe amended = Phrasebook::amend(greyPhotos, u"800 px"_s);
    EXPECT_EQ(amended.id, greyPhotos.id);
    EXPECT_EQ(amended.title, greyPhotos.title);
    // The first step is the Resize whose number goes from 1200 to 800, so this shows that changing
    // a setting keeps the step's own id.
    EXPECT_EQ(amended.pipeline.first().id, greyPhotos.pipeline.first().id);
}

TEST(Amending, SaysWhyNothingChanged)
{
    // The length limit is 600 characters, so 601 is refused. Resize is already first and PNG
    // already last, so moving them further is reported as no change. Step numbers run from 1 to 3,
    // which rules out both 0 and 5. Moving Resize to the end would put it after the output, and
    // that is refused instead of being silently corrected.
    expectEdits(
        Phrasebook::amend, greyPhotos,
        {
            {u" "_s, u"Describe a change."_s},
            {u"a"_s.repeated(601), u"Use a shorter description."_s},
            {u"greyscale"_s, unchanged},
            {u"move resize up"_s, unchanged},
            {u"move png down, json"_s, unchanged},
            {u"move sepia up"_s, u"“sepia” isn’t a step in this workflow."_s},
            {u"move “sepia” up"_s, u"“sepia” isn’t a step in this workflow."_s},
            {u"stamp “DRAFT”"_s, u"“stamp DRAFT” isn’t available for Images workflows."_s},
            {u"remove step 0"_s, u"This workflow has 3 steps."_s},
            {u"remove step 5"_s, u"This workflow has 3 steps."_s},
            {u"quality 70"_s, needsLossyOutput},
            {u"merge"_s, u"“merge” isn’t available for Images workflows."_s},
            {u"delete the frobnicate step"_s, notUnderstood(u"delete the frobnicate"_s)},
            {u"move resize to the end"_s, u"Move Resize before the output step or choose a compatible action."_s},
        });
}

TEST(LegacyEdit, AppliesItsRulesClauseByClause)
{
    // The older rules answer with this one text whichever clause they can't read, and a single bad
    // clause refuses the whole request.
    const QString hint = u"Use an action name, “remove step 2” or a setting such as “1200 px”."_s;
    // The pad follows the resize, so 800 px changes both. Separators are strict: “,,” passes as
    // one, but “, ,” leaves a blank clause and is refused. “then” separates only with a space
    // after it, so “mirror then ” works and “mirror then” doesn't. Removing step 2 takes away PNG,
    // leaving a workflow without an output.
    expectEdits(Planner::legacyEdit, workflow(Job::image, {Step(Op::pad), Step(Op::png)}),
                {
                    {u"Resize 800 px then jpg"_s, u"Images: Resize 800, White square 800, JPEG 85"_s},
                    {u"delete step 1, 640px, add square"_s, u"Images: Resize 640, White square 640, PNG"_s},
                    {u"under 200kb and add grayscale"_s, u"Images: White square 1200, Greyscale, JPEG size cap 200"_s},
                    {u"remove step 0"_s, hint},
                    {u"remove step 9"_s, hint},
                    {u"sepia and then mirror"_s, hint},
                    {u"ADD GRAYSCALE,, mirror\n, \trotate right"_s,
                     u"Images: White square 1200, Greyscale, Mirror, Rotate right, PNG"_s},
                    {u"add grayscale, , mirror"_s, hint},
                    {u"grayscale; mirror"_s, hint},
                    {u"mirror then "_s, u"Images: White square 1200, Mirror, PNG"_s},
                    {u"mirror then"_s, hint},
                    {u"add watermark"_s, hint},
                    {u"70%"_s, hint},
                    {u","_s, u"Describe a change."_s},
                    {u"remove step 2"_s, u"Choose an output format."_s},
                });
    // The workflow's kind decides what the phrase means: rows for CSV here, lines for text below.
    // Pixels mean nothing to a CSV workflow, so that request gets the hint.
    expectEdits(Planner::legacyEdit, workflow(Job::csv, {Step(Op::fields)}),
                {{u"deduplicate"_s, u"CSV: Trim cells, Remove duplicate rows"_s},
                 {u"remove duplicates"_s, u"CSV: Trim cells, Remove duplicate rows"_s},
                 {u"800 px"_s, hint}});
    expectEdits(Planner::legacyEdit, workflow(Job::text, {Step(Op::trim)}),
                {{u"remove duplicates"_s, u"Text: Trim lines, Remove duplicate lines"_s},
                 {u"ocr"_s, hint},
                 {u"convert to uppercase"_s, u"Text: Trim lines, Uppercase"_s}});
}

TEST(LegacyEdit, GivesAQualityOnlyToAnOutput)
{
    // The word “quality” steers 70 to the JPEG output. A bare percentage goes to Brightness
    // instead, although JPEG also has a number.
    expectEdits(
        Planner::legacyEdit, workflow(Job::image, {Step(Op::brightness), Step(Op::jpeg)}),
        {{u"quality 70%"_s, u"Images: Brightness 120, JPEG 70"_s}, {u"70%"_s, u"Images: Brightness 70, JPEG 85"_s}});
    // Planner::edit words its refusals differently from the older rules: “set quality to 70%” is
    // not understood here, while legacyEdit below recognises it and asks for a lossy output.
    expectEdits(Planner::edit, workflow(Job::image, {Step(Op::brightness), Step(Op::png)}),
                {{u"set quality to 70%"_s, notUnderstood(u"quality to 70%"_s)}, {u"quality 70%"_s, needsLossyOutput}});
    expectEdits(Planner::legacyEdit, workflow(Job::image, {Step(Op::brightness), Step(Op::png)}),
                {{u"set quality to 70%"_s, needsLossyOutput}});
}

TEST(Recipes, InsertPutsAStepWhereItBelongs)
{
    // The recipe is taken by value because insert changes its argument. That keeps photos intact
    // for the next check.
    const auto withStep = [](Recipe recipe, Op op) {
        Recipes::insert(recipe, Step(op));
        return outcomeOf([&] { return recipe; });
    };
    // An output replaces the existing output, an image step goes in front of it, and a renaming
    // step goes after it. Recipes with no output simply get the new step at the end.
    const Recipe photos({}, Job::image, {Op::resize, Op::png});
    EXPECT_EQ(withStep(photos, Op::webp), u"Images: Resize 1200, WebP 85");
    EXPECT_EQ(withStep(photos, Op::mono), u"Images: Resize 1200, Greyscale, PNG");
    EXPECT_EQ(withStep(photos, Op::slug), u"Images: Resize 1200, PNG, Slugify names");
    EXPECT_EQ(withStep(Recipe({}, Job::image, {Op::read}), Op::upper), u"Images: Read image text, Uppercase");
    EXPECT_EQ(withStep(Recipe({}, Job::image, {Op::mono}), Op::webp), u"Images: Greyscale, WebP 85");
}

TEST(Recipes, FaultNamesTheStep)
{
    EXPECT_EQ(Recipes::fault(greyPhotos), std::nullopt);
    // Kept in a variable because the fault must carry this step's id. 9000 lies outside the
    // allowed 1–8192.
    const Step huge(Op::resize, 9000);
    EXPECT_EQ(Recipes::fault(workflow(Job::image, {huge})), (Recipes::Fault{huge.id, u"Resize requires 1–8192."_s}));
}

TEST(Recipes, FinderMatchesWordsOrTheStepsAPhraseNames)
{
    // The title supplies “mail”, the kind supplies “images” and the step supplies “size cap”.
    // “shrink photos” is in none of these, so it can match only through the step that the phrase
    // stands for. A blank query matches too.
    const Recipe capped(u"For mail"_s, Job::image, {Op::budget});
    for (const QString& query : {u"  "_s, u" MAIL images\n"_s, u"size cap"_s, u"shrink photos"_s})
        EXPECT_TRUE(Recipes::finder(query)(capped)) << query;
    // One matching word isn't enough: “mail” fits but “video” doesn't. “webp” is a known action,
    // yet this recipe has no such step.
    for (const QString& query : {u"mail video"_s, u"webp"_s, u"frobnicate"_s})
        EXPECT_FALSE(Recipes::finder(query)(capped)) << query;
}

TEST(Recipes, RefinementsAreThoseThatChangeTheWorkflow)
{
    // The order of suggestions is checked as well as their content. Nothing offers to resize or to
    // switch to WebP, which this recipe already does.
    const Recipe recipe = workflow(Job::image, {Step(Op::resize, 800), Step(Op::webp), Step(Op::prefix, u"web-"_s)});
    EXPECT_THAT(Recipes::refinements(recipe),
                testing::ElementsAre(u"under 200 KB", u"greyscale", u"white square", u"switch to JPEG at 80%"));
    EXPECT_THAT(Recipes::refinements(workflow(Job::hash, {Step(Op::sha)})),
                testing::ElementsAre(u"switch to SHA-512", u"find duplicates"));
}
