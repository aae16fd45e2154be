/*
 * Holds the table of assistant tools and performs them. Bridge.cpp calls tools for the listing and
 * call for one tool, which looks the name up in the table and runs its perform function. Arguments
 * become a Recipe through plan, textWorkflow or preset, and the result is returned as JSON, sent
 * to the app as a link, or run on text under a time limit. Anything wrong is thrown, and callTool
 * in Bridge.cpp turns it into a result marked isError. AI steps are refused on the way.
 */
#include "entry/Bridge.h"
#include "entry/BridgeSchemas.h"

#include "model/Brand.h"
#include "model/Pins.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"
#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"
#include "processors/text/InlineText.h"

#include <algorithm>
#include <condition_variable>
#include <thread>

namespace parvalo::Bridge {
namespace {

// Compared with the size in UTF-8, not with the number of characters: 600,000 letters “é” take
// 1,200,000 bytes and exceed these 1,048,576.
constexpr qsizetype mostTextBytes = 1024 * 1024;
constexpr std::chrono::seconds longestTransform{30};

QString textIn(const Json& object, QStringView key)
{
    return object[key].string().value_or(QString());
}

// An empty array passes, so a caller that needs at least one step must find that out in another
// way.
bool isStepList(const Json& json)
{
    return json.isArray() && std::ranges::all_of(json.items(), &Json::isObject);
}

// A missing number is an error only when the operation's tool has one. Otherwise
// Step::unusedNumber stands in, so a number is passed to readNumber in both cases.
Step step(const Json& json)
{
    const auto op = Op::fromRawValue(textIn(json, u"op"));
    if (!op)
        throw Problem(u"Unknown operation %1. Call list_tools for exact names."_s.arg(textIn(json, u"op")));
    const auto number = json[u"number"].integer();
    if (op->tool().number && !number)
        throw Problem(u"Supply number for "_s + op->rawValue());
    return {*op, Step::readNumber(*op, number.value_or(Step::unusedNumber)), textIn(json, u"value")};
}

// Both plan and textWorkflow build their steps here, so a client cannot bring in an AI step by
// either way. The list is read completely before that check, so an unknown operation is reported
// ahead of an AI step.
Recipe steps(const QString& title, Job job, const Json::Array& list)
{
    Recipe recipe(title, job);
    for (const Json& json : list)
        recipe.pipeline.append(step(json));
    for (const Step& each : std::as_const(recipe.pipeline)) {
        if (each.op.isAI()) {
            throw Problem(
                each.op.rawValue()
                + u" is an AI step, which only the person can add in the app. Leave it out and mention it."_s);
        }
    }
    return recipe;
}

/// The validated workflow of create_workflow and open_in_app.
Recipe plan(const Json& arguments)
{
    const auto title = arguments[u"title"].string();
    const auto job = Job::fromRawValue(textIn(arguments, u"job"));
    const Json& list = arguments[u"steps"];
    // The order matters: items is only counted once isStepList has found an array, and the count
    // is checked before any step is built.
    if (!title || !job || !isStepList(list) || std::ssize(list.items()) > Recipe::maximumSteps)
        throw Problem(u"Check title, job and steps."_s);
    Recipe recipe = steps(*title, *job, list.items());
    recipe.validate();
    return recipe;
}

// The title must match exactly, letter case included. The message comes from the caller because
// transform_text can also suggest giving steps instead.
Recipe preset(const QString& title, const QString& unknownMessage)
{
    const auto found = std::ranges::find(Recipe::defaults(), title, &Recipe::title);
    if (found == Recipe::defaults().end())
        throw Problem(unknownMessage);
    return *found;
}

QString openInApp(const Json& arguments)
{
    const Recipe recipe = plan(arguments);
    // `client` was set by initialize in Bridge.cpp, and the link carries it so that the app can
    // name the sender. False from deliver becomes an error, so the text below never claims an
    // opening that failed.
    if (!deliver(link(recipe, client, textIn(arguments, u"note"))))
        throw Problem(Brand::name() + u" could not be opened on this Mac."_s);
    return u"Opened “%1” in %2 for the user to review: %3. Nothing has run. The user adds files and presses Run."_s.arg(
        recipe.title, Brand::name(), recipe.summary());
}

// A preset wins over steps when both are given. Without one, a missing or unknown job counts as
// text, and steps that are not a list of objects count as none.
Recipe textWorkflow(const Json& arguments)
{
    if (const auto title = arguments[u"preset"].string())
        return preset(*title, u"Unknown preset. Use get_preset names or give steps."_s);
    const Json& list = arguments[u"steps"];
    return steps(u"Text"_s, Job::fromRawValue(textIn(arguments, u"job")).value_or(Job::text),
                 isStepList(list) ? list.items() : Json::Array());
}

/// Nobody is there to cancel a runaway expression, and it would keep the server from ever answering again. A client
/// that has gone still cancels it at once.
QString transformedInTime(const Recipe& recipe, const QString& text)
{
    // Taken before the new CancellationScope below, while the current token is still the one that
    // serve put in place. The catch needs it to tell the two reasons for stopping apart.
    const std::stop_token outer = currentStopToken();
    std::stop_source overdue;
    const std::stop_callback passOn(outer, [&] { overdue.request_stop(); });
    // Declared after `overdue`, so it is destroyed first: its destructor requests a stop and
    // joins, and the thread never uses a source that is gone.
    const std::jthread watchdog([&](const std::stop_token& finished) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is never true, so the wait ends after 30 seconds or when the jthread is
        // told to stop. A transform that takes 2 seconds therefore doesn't hold the answer back
        // for the other 28.
        std::condition_variable_any().wait_for(lock, finished, longestTransform, [] { return false; });
        overdue.request_stop();
    });
    try {
        const CancellationScope scope(overdue.get_token());
        return Recipes::transformInline(recipe, text);
    } catch (const Cancelled&) {
        // Both causes arrive as Cancelled. If the outer token was stopped, the cancellation is
        // passed on; otherwise the time ran out, and the client gets an error that says so.
        if (outer.stop_requested())
            throw;
        throw Regex::Overdue();
    }
}

QString transformText(const Json& arguments)
{
    const auto text = arguments[u"text"].string();
    if (!text || text->toUtf8().size() > mostTextBytes)
        throw Problem(u"Send up to 1 MB of text."_s);
    const Recipe recipe = textWorkflow(arguments);
    // Steps from the client were already cleared of AI in steps, so this catches a preset that has
    // some.
    if (recipe.usesAI())
        throw Problem(u"AI workflows run only when the person starts them in the app."_s);
    if (!Recipes::acceptsInlineText(recipe))
        throw Problem(u"transform_text runs text and CSV workflows only. Use open_in_app for files."_s);
    return transformedInTime(recipe, *text);
}

// Pins that start with “tool:” lose that prefix and gain a suffix, so “tool:Name” is listed as
// “Name (tool)”. Sorting comes first and thus compares the stored form, prefix included.
QString favourites()
{
    constexpr QStringView utility = u"tool:";
    QStringList pins = Pins::stored().values();
    std::ranges::sort(pins, Unicode::less);
    for (QString& pin : pins) {
        if (pin.startsWith(utility))
            pin = pin.sliced(utility.size()) + u" (tool)"_s;
    }
    return pins.isEmpty() ? u"No favourites yet."_s : pins.join(u'\n');
}

/// A tool as tools/list shows it, and what tools/call does with its arguments.
struct Tool {
    const char* name;
    QString description;
    // A plain function pointer, so the lambdas in the table can't capture anything. The schema is
    // built anew for each listing.
    Json (*schema)();
    QString (*perform)(const Json& arguments);
};

/// Every tool, in the order that tools/list gives them.
const std::vector<Tool>& table()
{
    static const std::vector<Tool> tools{
        {"list_tools", u"List local workflow steps and available presets."_s, Schemas::noArguments,
         [](const Json&) { return catalog(); }},
        {"create_workflow",
         u"Validate an ordered plan and return importable JSON. Give the user the JSON for Import > Paste "
         "workflow. Does not execute or access files."_s,
         [] { return Schemas::workflow(false); },
         [](const Json& arguments) { return plan(arguments).toJson().text(); }},
        {"open_in_app",
         u"Open a drafted workflow in %1's editor so the user can review it, add files and run it themselves. Use "
         "this instead of asking the user to paste JSON. Nothing runs and no files are touched. Same fields as "
         "create_workflow, plus an optional short note to the user."_s.arg(Brand::name()),
         [] { return Schemas::workflow(true); }, openInApp},
        {"transform_text",
         u"Run a text or CSV workflow on text you supply and return the result, for example JSON to YAML, decode "
         "a JWT, hashes, case changes or CSV to JSON. Give either a preset name or steps. No files are read or "
         "written. Up to 1 MB of text."_s,
         Schemas::text, transformText},
        {"list_favourites", u"Names of the workflows and tools the user has starred, to suggest familiar ones first."_s,
         Schemas::noArguments, [](const Json&) { return favourites(); }},
        {"get_preset", u"Return importable workflow JSON by preset name."_s, Schemas::preset,
         [](const Json& arguments) {
             return preset(textIn(arguments, u"name"), u"Unknown preset."_s).toJson().text();
         }},
    };
    return tools;
}

} // namespace

Json tools()
{
    Json::Array listed;
    for (const Tool& tool : table()) {
        listed.push_back(Json::object(
            {{u"name"_s, tool.name}, {u"description"_s, tool.description}, {u"inputSchema"_s, tool.schema()}}));
    }
    return Json::array(listed);
}

QString call(const QString& name, const Json& arguments)
{
    const auto found =
        std::ranges::find_if(table(), [&](const Tool& tool) { return name == QLatin1StringView(tool.name); });
    if (found == table().end())
        throw Problem(u"Unknown tool."_s);
    return found->perform(arguments);
}

} // namespace parvalo::Bridge
