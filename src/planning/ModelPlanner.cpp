/*
 * Plans a workflow from a description, going from the cheapest means to the dearest: the offline
 * phrases, then the on-device model, then the cloud. Each stage is tried when the one before it
 * throws a Problem. A plan from either model passes through the same grounding, tidying and
 * arranging, so the two differ only in how the plan is obtained. Revising a workflow tries the
 * offline edit first, and otherwise drafts anew from a prompt that spells out the existing steps.
 */
#include "planning/Planner.h"

#include "planning/AIStatus.h"
#include "planning/Phrasebook.h"
#include "planning/PlanFormat.h"
#include "planning/Words.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"

namespace parvalo::Planner {
namespace {

constexpr qsizetype longestTitle = 60;

Json described(const char* type, const char* description)
{
    return PlanFormat::typed(type, {{u"description"_s, description}});
}

Json categorySchema()
{
    return PlanFormat::objectWith({{u"name"_s, described("string", "Exactly one file type name from the list")}}, true);
}

Json localPlanSchema()
{
    // The 0 for "no number" asked for here is what grounding later takes as not given, unless the
    // person wrote a 0.
    const Json::Object step = {
        {u"operation"_s, described("string", "Exact step name from the supplied list")},
        {u"number"_s,
         described("integer", "The step's number, such as pixels, percent or seconds. 0 when it has none.")},
        {u"value"_s,
         described("string", "Text for steps that take text, such as a prefix or watermark. Otherwise empty.")},
    };
    Json steps = described("array", "Steps in the order they should run");
    steps.set(u"items"_s, PlanFormat::objectWith(step, true));
    const Json unsupported =
        described("boolean", "True when the request needs something none of the listed steps can do");
    return PlanFormat::objectWith({{u"unsupported"_s, unsupported}, {u"steps"_s, steps}}, true);
}

std::optional<Job> askedKind(const QString& description)
{
    // The names before the colons must equal the jobs' raw values except for case, since the
    // answer is compared with those below.
    static const QString instructions =
        u"Choose which kind of file this request is about. Answer with the name before the colon.\n"
        u"Images: photos, pictures, screenshots\n"
        u"PDF: PDF documents and scans\n"
        u"Text: lists, notes, plain text, JSON, code\n"
        u"CSV: spreadsheets and tables\n"
        u"Files: any files, for renaming, zipping or listing\n"
        u"Checksums: verifying files\n"
        u"Audio: songs, recordings, podcasts\n"
        u"Video: clips, movies, screen recordings\n"
        u"Documents: Word, RTF and OpenDocument files"_s;
    const Json category = LanguageModel::generate(instructions, description, u"Category"_s, categorySchema());
    const QString name = Unicode::lower(category[u"name"].string().value_or(QString()));
    for (const Job job : Job::allCases()) {
        if (Unicode::lower(job.rawValue()) == name)
            return job;
    }
    return {};
}

std::optional<Job> kindOf(const QString& description)
{
    // The first hinted word decides, and the model is asked only when there is none.
    for (const QString& word : Words::runs(Unicode::lower(description), Unicode::isLetter)) {
        if (const auto hint = Phrasebook::hints().find(word); hint != Phrasebook::hints().end())
            return *hint;
    }
    return askedKind(description);
}

/// Nothing when the person's words support none of the plan's steps.
std::optional<Recipe> realised(const CloudPlan& plan, const QString& description, const QList<Op>& menu)
{
    if (plan.unsupported) {
        throw Problem(
            u"Some of that isn’t something this app does yet. Try a ready-made workflow or add steps by hand."_s);
    }
    QList<Step> steps;
    for (const PlanPiece& piece : plan.steps) {
        // Pieces that the description doesn't support are left out one by one, and the rest of the
        // plan goes on.
        if (const auto made = grounded(piece, description, menu))
            steps.append(*made);
    }
    if (steps.isEmpty())
        return {};
    Recipe recipe = Phrasebook::arrange(plan.fileType, tidy(steps), {});
    recipe.title = Unicode::prefix(description, longestTitle);
    return recipe;
}

std::optional<Recipe> plannedOnDevice(const QString& description, Job job)
{
    // The menu is used twice: it tells the model what it may choose, and it limits what grounding
    // accepts, so a step that wasn't offered can't come back.
    QList<Op> menu = Op::byJob(job);
    // Renaming is offered only when the description contains "name", as "rename" does. That keeps
    // the model from adding renames unasked.
    if (!Unicode::lower(description).contains(u"name"))
        menu.removeIf([](Op op) { return op.tool().kind == Op::Group::rename; });
    const QString instructions =
        u"You plan file workflows for %1. Add only the steps the request asks for, by exact name, in a sensible order. "
        u"Use number 0 unless the request states a number. Give text only when the request states the exact words. "
        u"Set unsupported if the request needs a step that is not listed.\n%2"_s.arg(job.rawValue(),
                                                                                     PlanFormat::menu(menu));
    const Json plan = LanguageModel::generate(instructions, description, u"LocalPlan"_s, localPlanSchema());
    // The kind was settled before the model was asked, so it isn't read from the plan. A missing
    // "unsupported" counts as false.
    return realised({job, plan[u"unsupported"].boolean().value_or(false), PlanFormat::pieces(plan[u"steps"])},
                    description, menu);
}

} // namespace

// Asks the provider for a plan. It is empty until set, so draft tests it before calling.
std::function<CloudPlan(const QString&, std::optional<Job>)> cloud;
// Starts as a function that answers no and must not be left empty, because revise calls it without
// a test.
std::function<bool()> cloudReady = [] { return false; };

bool modelAvailable()
{
    return Settings::aiOnDevice.value() && AIStatus::shared().model() == LanguageModel::Availability::available;
}

Recipe onDevice(const QString& description, std::optional<Job> prefer)
{
    try {
        return offline(description, prefer);
    } catch (const Problem&) {
        if (!modelAvailable())
            throw;
        // A preferred kind saves a question, as finding the kind may itself ask the model.
        const auto job = prefer ? prefer : kindOf(description);
        if (const auto recipe = job ? plannedOnDevice(description, *job) : std::nullopt)
            return *recipe;
        // Throws the offline planner's Problem again when the model had nothing usable. A Problem
        // from the model's own plan replaces it.
        throw;
    }
}

Recipe fromCloud(const CloudPlan& plan, const QString& description, std::optional<Job> prefer)
{
    // The preferred kind outweighs the plan's, and the steps are matched against that kind's menu.
    const Job job = prefer.value_or(plan.fileType);
    if (const auto recipe = realised({job, plan.unsupported, plan.steps}, description, Op::byJob(job)))
        return *recipe;
    throw Problem(u"The plan had no steps this app can run. Try rewording it."_s);
}

Recipe draft(const QString& description, std::optional<Job> prefer)
{
    try {
        return onDevice(description, prefer);
    } catch (const Problem&) {
        // With no provider ready, the person sees the Problem from the planning on this computer.
        if (!cloud || !cloudReady())
            throw;
    }
    return fromCloud(cloud(description, prefer), description, prefer);
}

Recipe revise(const Recipe& recipe, const QString& change)
{
    try {
        return edit(recipe, change);
    } catch (const Problem&) {
        // Either model can serve the draft below. With neither, the Problem of the offline edit is
        // the answer.
        if (!modelAvailable() && !cloudReady())
            throw;
    }
    // Grounding treats this prompt as the description, so the existing steps have to be in it.
    // Otherwise their numbers and texts would count as never stated and be lost.
    const QString prompt =
        u"Revise this existing %1 workflow, preserving all unaffected steps: %2. Requested change: %3"_s.arg(
            recipe.job.rawValue(), recipe.steps().join(u" then "), change);
    Recipe revised = draft(prompt, recipe.job);
    // Needed although the job is passed as the preference, because ready-made titles and the older
    // sentences are matched without regard to it.
    if (revised.job != recipe.job)
        throw Problem(u"Choose a change for the current file type."_s);
    // The draft is a new recipe titled with the start of the prompt, so it takes over the identity
    // and title of the one it replaces.
    revised.id = recipe.id;
    revised.title = recipe.title;
    revised.validate();
    return revised;
}

} // namespace parvalo::Planner
