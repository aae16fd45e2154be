/*
 * Builds the JSON request bodies for the three providers, which want the same content in different
 * shapes. completion() asks a free question, with a picture if there is one, while body() asks for
 * a plan and attaches a schema for the answer. Both share the builder for each provider's
 * envelope. The property names in schema() are the ones that planFromJson() and
 * PlanFormat::pieces() read, so they have to change together.
 */
#include "planning/Providers.h"

#include "planning/PlanFormat.h"

namespace parvalo::Providers {
namespace {

using PlanFormat::typed;

// An answer that reaches this limit stops with "max_tokens", which claudeText() reports as cut
// off.
constexpr int claudeMaximumTokens = 16000;

Json message(const char* role, Json content)
{
    return Json::object({{u"role"_s, role}, {u"content"_s, std::move(content)}});
}

// The content may be a plain string, as body() sends it, or a list of blocks, as completion()
// does. The format shares output_config with the effort, so it is added to that object and not set
// as a second one.
Json claudeBody(const QString& model, const QString& system, Json content, std::optional<Json> format = {})
{
    Json output = Json::object({{u"effort"_s, "low"}});
    if (format)
        output.set(u"format"_s, *format);
    return Json::object({{u"model"_s, model},
                         {u"max_tokens"_s, claudeMaximumTokens},
                         {u"system"_s, system},
                         {u"output_config"_s, output},
                         {u"messages"_s, Json::array({message("user", std::move(content))})}});
}

Json openaiBody(const QString& model, const QString& system, Json content)
{
    // The system text travels as the first message of the input, where the other two providers
    // have a field of their own for it.
    const Json input = Json::array({message("system", system), message("user", std::move(content))});
    return Json::object({{u"model"_s, model}, {u"input"_s, input}});
}

// Takes no model, because the Gemini API expects that in the request's address and not in the
// body.
Json geminiBody(const QString& system, const QString& user, const std::optional<QString>& image = {})
{
    const auto textPart = [](const QString& text) { return Json::object({{u"text"_s, text}}); };
    Json parts = Json::array();
    if (image) {
        const Json data = Json::object({{u"mimeType"_s, "image/jpeg"}, {u"data"_s, *image}});
        parts.append(Json::object({{u"inlineData"_s, data}}));
    }
    parts.append(textPart(user));
    return Json::object({
        {u"systemInstruction"_s, Json::object({{u"parts"_s, Json::array({textPart(system)})}})},
        {u"contents"_s, Json::array({Json::object({{u"role"_s, "user"}, {u"parts"_s, parts}})})},
    });
}

Json claudeBlocks(const QString& user, const std::optional<QString>& image)
{
    Json blocks = Json::array();
    if (image) {
        const Json source = typed("base64", {{u"media_type"_s, "image/jpeg"}, {u"data"_s, *image}});
        blocks.append(typed("image", {{u"source"_s, source}}));
    }
    blocks.append(typed("text", {{u"text"_s, user}}));
    return blocks;
}

// The picture goes in as a data URL after the text; the other two providers take bare base64 with
// a separate media type, placed before the text.
Json openaiParts(const QString& user, const std::optional<QString>& image)
{
    Json parts = Json::array({typed("input_text", {{u"text"_s, user}})});
    if (image)
        parts.append(typed("input_image", {{u"image_url"_s, u"data:image/jpeg;base64,"_s + *image}}));
    return parts;
}

// Limits a string to the raw values of a catalogue. For the file type these have to be raw values,
// since planFromJson() looks the answer up with Job::fromRawValue.
template <class Catalogue>
Json oneOfTheTitles()
{
    QStringList titles;
    for (const Catalogue entry : Catalogue::allCases())
        titles.append(entry.rawValue());
    return typed("string", {{u"enum"_s, titles}});
}

} // namespace

Json completion(Provider provider, const QString& model, const QString& system, const QString& user,
                const std::optional<QByteArray>& jpeg)
{
    // Encoded once for all three shapes. The bytes have to be a JPEG already, as each shape states
    // that type without checking.
    const auto image = jpeg ? std::optional(QString::fromLatin1(jpeg->toBase64())) : std::nullopt;
    switch (provider) {
    case Provider::claude: return claudeBody(model, system, claudeBlocks(user, image));
    case Provider::openai: return openaiBody(model, system, openaiParts(user, image));
    case Provider::gemini: return geminiBody(system, user, image);
    }
    return {};
}

Json body(Provider provider, const QString& model, const QString& request, std::optional<Job> prefer)
{
    // The instructions are the same for each provider; what differs is where the schema goes:
    // output_config for Claude, text for OpenAI and generationConfig for Gemini. Only Gemini's
    // leaves out the ban on additional properties.
    const QString system = instructions(prefer);
    if (provider == Provider::claude)
        return claudeBody(model, system, request, typed("json_schema", {{u"schema"_s, schema(true)}}));
    if (provider == Provider::openai) {
        const Json format =
            typed("json_schema", {{u"name"_s, "workflow_plan"}, {u"strict"_s, true}, {u"schema"_s, schema(true)}});
        Json made = openaiBody(model, system, request);
        made.set(u"text"_s, Json::object({{u"format"_s, format}}));
        return made;
    }
    Json made = geminiBody(system, request);
    made.set(u"generationConfig"_s,
             Json::object({{u"responseMimeType"_s, "application/json"}, {u"responseJsonSchema"_s, schema(false)}}));
    return made;
}

Json schema(bool strict)
{
    // Every property is required, so a step always has a number and a value. That is why
    // instructions() asks for 0 when the request states no number. The strict flag applies to the
    // steps as well as to the plan around them.
    const Json step = PlanFormat::objectWith(
        {{u"operation"_s, oneOfTheTitles<Op>()}, {u"number"_s, typed("integer")}, {u"value"_s, typed("string")}},
        strict);
    return PlanFormat::objectWith({{u"fileType"_s, oneOfTheTitles<Job>()},
                                   {u"unsupported"_s, typed("boolean")},
                                   {u"steps"_s, typed("array", {{u"items"_s, step}})}},
                                  strict);
}

QString instructions(std::optional<Job> prefer)
{
    QStringList sections;
    for (const Job job : Job::allCases())
        sections.append(job.rawValue() + u":\n"_s + PlanFormat::menu(Op::byJob(job)));
    const QString dropped = prefer ? u"The person has dropped %1 files."_s.arg(prefer->rawValue()) : QString();
    // Both texts are filled in by one arg() call, which replaces in a single pass. With two
    // chained calls, a "%2" within the first text would be taken for a placeholder. Without a
    // preferred kind, the first text is empty and leaves a blank line.
    return u"You turn a request into a file workflow for a Mac app. Pick the file type, then only the steps the "
           u"request asks for, by exact name, in a sensible order. Use number 0 unless the request states a number. "
           u"Give text only when the request states the exact words. Set unsupported to true if the request needs a "
           u"step that isn't listed. You never see or touch files.\n"
           u"%1\n\nSteps by file type:\n%2"_s.arg(dropped, sections.join(u"\n\n"));
}

} // namespace parvalo::Providers
