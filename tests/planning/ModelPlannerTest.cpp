/*
 * Checks the planning paths that ask a model, using scripted replies in place of a real one.
 * Grounding passes ready-made plans straight to Planner::fromCloud, while the other tests queue
 * replies with say, run a draft or revision, and inspect both the result and the requests made.
 * Replies are used up in order, so moving a call changes which reply it gets. The cloud hooks and
 * the settings are shared by the whole program.
 */
#include "Outcome.h"
#include "support/ScriptedProvider.h"

#include "model/OpCases.h"
#include "planning/Planner.h"

#include <QScopeGuard>

namespace parvalo {
namespace {

using Planner::PlanPiece;

const QString unsupported =
    "Some of that isn’t something this app does yet. Try a ready-made workflow or add steps by hand.";
const QString noSteps = "The plan had no steps this app can run. Try rewording it.";
// The plan names no output, so the PNG in the expected results is added while the recipe is built.
const QString sepiaPlan = R"({"fileType":"Images","unsupported":false,"steps":[{"operation":"Sepia"}]})";

QString drafted(const QString& description, std::optional<Job> prefer = {})
{
    return outcomeOf([&] { return Planner::draft(description, prefer); });
}

// Keep the returned guard in a variable: the hooks last only as long as it does. On exit the cloud
// function is emptied and the earlier readiness check is put back.
[[nodiscard]] auto withCloudPlanner()
{
    auto ready = std::exchange(Planner::cloudReady, Providers::ready);
    Planner::cloud = Providers::plan;
    // The old check is captured by copy, because the local variable is gone by the time the guard
    // runs.
    return qScopeGuard([ready] {
        Planner::cloud = {};
        Planner::cloudReady = ready;
    });
}

TEST(Grounding, KeepsOnlyWhatThePersonsWordsSupport)
{
    // A number from the plan needs support in the description. “about 800 wide” keeps 800, but
    // “eight hundred wide” falls back to 1200, and so does 9000, which is written out but out of
    // range. Words can also steer the fallback: “brighter” turns 100 into 120, and “louder” turns
    // 80 into 150 unless 80 is itself mentioned. Step names are matched without regard to case or
    // outer spaces, and names that don't fit the kind are dropped.
    const struct {
        Job job;
        QString description;
        // Each piece holds a step name, then an optional number and an optional text.
        QList<PlanPiece> pieces;
        QString expected;
    } cases[] = {
        {Job::image, "about 800 wide", {{"resize", 800}}, "Images: Resize 800, PNG"},
        {Job::image, "eight hundred wide", {{"Resize", 800}}, "Images: Resize 1200, PNG"},
        {Job::image, "9000 wide", {{"Resize", 9000}}, "Images: Resize 1200, PNG"},
        {Job::image, "half as big", {{" Scale by percent\n", 50}}, "Images: Scale by percent 50, PNG"},
        {Job::image, "x", {{"desaturate"}, {"Merge PDFs"}, {"Alt text"}, {"?"}}, "Images: Greyscale, PNG"},
        {Job::image, "500", {{"White square"}, {"Resize", 500}}, "Images: Resize 500, White square 500, PNG"},
        {Job::image, "brighter", {{"Brightness", 100}}, "Images: Brightness 120, PNG"},
        {Job::image, "lossless", {{"Contrast", 140}}, "Images: Contrast 80, PNG"},
        {Job::image, "pop", {{"Saturation", 0}}, "Images: Saturation 130, PNG"},
        {Job::image, "0 colour", {{"Saturation", 0}}, "Images: Saturation 0, PNG"},
        {Job::image, "dress up", {{"Screenshot background", 0}}, "Images: Screenshot background 64, PNG"},
        {Job::image, "say DRAFT on it", {{"Watermark", 0, " Draft "}}, "Images: Watermark ‘Draft’, PNG"},
        {Job::image, "mark them", {{"Watermark", 0, "Draft"}, {"Add prefix"}}, noSteps},
        {Job::audio, "quieter", {{"Change volume", 100}}, "Audio: Change volume 50, MP3"},
        {Job::audio, "louder", {{"Change volume", 80}}, "Audio: Change volume 150, MP3"},
        {Job::audio, "louder, 80", {{"Change volume", 80}}, "Audio: Change volume 80, MP3"},
        {Job::audio, "slow down", {{"Change speed", 100}}, "Audio: Change speed 75, MP3"},
        {Job::audio, "slow it down", {{"Change speed", 110}}, "Audio: Change speed 110, MP3"},
        {Job::pdf, "keep it safe", {{"Password protect"}}, noSteps},
        {Job::pdf, "lock it", {{"Password protect"}}, "PDF: Password protect"},
        {Job::pdf, "up to four", {{"Keep pages", 0, "1-4"}}, "PDF: Keep pages ‘1-4’"},
        {Job::pdf, "up to four", {{"Keep pages", 0, "2-4"}}, noSteps},
        {Job::pdf,
         "1, 3 and five",
         {{"Select page", 1}, {"Select page", 3}, {"Select page", 5}, {"Merge PDFs"}},
         "PDF: Keep pages ‘1, 3, 5’"},
    };
    // Texts need support too: “Draft” is kept when the person wrote DRAFT and dropped when they
    // didn't. “up to four” supports 1-4 but not 2-4. Separate page selections are gathered into
    // one Keep pages step, and a plan left with no steps is refused.
    for (const auto& each : cases) {
        // The plan claims Job::text for every row, so the expected kinds show that the preferred
        // job overrides the plan's.
        const CloudPlan plan{Job::text, false, each.pieces};
        EXPECT_EQ(outcomeOf([&] { return Planner::fromCloud(plan, each.description, each.job); }), each.expected)
            << each.description;
    }
    // The hyphen splits “Twenty-one” into 20 and 1, and a unit may touch its digits. “3½” adds
    // nothing, not even 3.
    EXPECT_EQ(Planner::numbers("Twenty-one 7px 3½ none"), (QSet<qint64>{20, 1, 7}));

    // The title is taken from the description and cut to 60 characters, so ten of these 70 are
    // lost. No job is preferred here, so the plan's own is used.
    const QString description(70, u'é');
    EXPECT_EQ(Planner::fromCloud({Job::files, false, {{"Slugify names"}}}, description, {}).title,
              description.first(60));
    // The unsupported flag wins even though Sepia is a valid step for images.
    EXPECT_EQ(problemOf([] { Planner::fromCloud({Job::image, true, {{"Sepia"}}}, "x", {}); }), unsupported);
}

TEST(OnDevicePlanner, AsksForTheKindOnlyWhenNothingTellsIt)
{
    // Two replies serve four requests, the last one being repeated. Only the first draft asks for
    // the kind, since “photos” settles it in the second and the caller does in the third.
    ScriptedModel model;
    model.say(R"({"name":"IMAGES"})");
    model.say(sepiaPlan);
    EXPECT_EQ(drafted("look antique"), "Images: Sepia, PNG");
    EXPECT_EQ(drafted("antique photos, clips"), "Images: Sepia, PNG");
    EXPECT_EQ(drafted("antique clips and names", Job::image), "Images: Sepia, PNG");

    const auto asked = model.conversations();
    // Stops the test here if requests are missing, as the lines below index into the list.
    ASSERT_EQ(asked.size(), 4);
    EXPECT_TRUE(asked[0].first.startsWith("Choose which kind of file this request is about."));
    EXPECT_TRUE(asked[1].first.startsWith("You plan file workflows for Images."));
    EXPECT_EQ(asked[1].second, "look antique");
    // Renaming steps are offered to the model only when the request mentions names, as the third
    // draft does.
    EXPECT_FALSE(asked[2].first.contains("- Add prefix"));
    EXPECT_TRUE(asked[3].first.contains("- Add prefix"));
}

TEST(OnDevicePlanner, FallsBackOnTheOfflineFailure)
{
    ScriptedModel model;
    const QString offlineFailure = notUnderstood("look antique");
    // “Photos” isn't the name of a kind, so the draft stops after one request and reports the
    // offline failure.
    model.say(R"({"name":"Photos"})");
    EXPECT_EQ(drafted("look antique"), offlineFailure);
    // Sepia doesn't fit the preferred PDF kind, so nothing usable is left of the plan.
    model.say(sepiaPlan);
    EXPECT_EQ(drafted("look antique", Job::pdf), offlineFailure);
    model.say(R"({"unsupported":true,"steps":[]})");
    EXPECT_EQ(drafted("look antique", Job::image), unsupported);

    // Switching the setting off must prevent the request itself, which is why the count stays at
    // three.
    Settings::aiOnDevice.save(false);
    EXPECT_EQ(drafted("look antique", Job::image), offlineFailure);
    EXPECT_EQ(model.requests().size(), 3);
}

TEST(Draft, GoesOfflineThenOnDeviceThenToTheCloud)
{
    ScriptedProvider provider;
    ScriptedModel model;
    // The watermark's “x” doesn't occur in “antique photos”, so only Vignette survives from this
    // plan.
    provider.say(R"({"fileType":"Images","steps":[{"operation":"Vignette"},{"operation":"Watermark","value":"x"}]})");
    model.say(sepiaPlan);
    model.say(R"({"unsupported":true})");
    {
        const auto hooks = withCloudPlanner();
        // The offline rules know this word, so neither model is asked.
        EXPECT_EQ(drafted("greyscale"), "Images: Greyscale, PNG");
        EXPECT_TRUE(model.requests().isEmpty());
        EXPECT_EQ(drafted("antique photos"), "Images: Sepia, PNG");
        EXPECT_TRUE(provider.requests().isEmpty());
        // The second on-device reply says unsupported, and only then does the cloud get its
        // request.
        EXPECT_EQ(drafted("antique photos"), "Images: Vignette, PNG");

        Settings::aiProvider.remove();
        EXPECT_EQ(drafted("antique photos"), unsupported);
    }
    // The provider is chosen again but the hooks are gone, so the cloud count stays at one.
    Settings::aiProvider.save("claude");
    EXPECT_EQ(drafted("antique photos"), unsupported);
    EXPECT_EQ(provider.requests().size(), 1);
}

TEST(Revise, AsksAModelOnlyWhenTheRulesFail)
{
    const Recipe recipe("Mine", Job::image, {Op::resize, Op::jpeg});
    // No model has been scripted yet, so the message from the rules comes through unchanged.
    EXPECT_EQ(problemOf([&] { Planner::revise(recipe, "look antique"); }), notUnderstood("look antique"));

    ScriptedModel model;
    // No reply is queued at this point, and the count of one further down confirms that the rules
    // handled this alone.
    EXPECT_EQ(outcomeOf([&] { return Planner::revise(recipe, "remove step 1"); }), "Images: JPEG 85");
    model.say(R"({"steps":[{"operation":"Resize","number":1200},{"operation":"Sepia"},{"operation":"JPEG"}]})");
    const Recipe revised = Planner::revise(recipe, "look antique");
    EXPECT_EQ(outcomeOf([&] { return revised; }), "Images: Resize 1200, Sepia, JPEG 85");
    EXPECT_TRUE(revised.id == recipe.id && revised.title == "Mine");
    ASSERT_EQ(model.conversations().size(), 1);
    // The model gets the current steps written out with their numbers, along with the requested
    // change.
    EXPECT_EQ(model.conversations()[0].second, "Revise this existing Images workflow, preserving all unaffected steps: "
                                               "Resize · 1200 px then JPEG · 85 %. Requested change: look antique");
}

} // namespace
} // namespace parvalo
