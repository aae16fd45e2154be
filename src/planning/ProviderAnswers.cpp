/*
 * Turns the raw replies of the three providers into answer text, a plan, a list of models or a
 * Problem worded for the person. text() unwraps a provider's envelope, checking for refusals and
 * cut-off answers before it takes any text, and planFromJson() then parses that text as a second
 * JSON document. HTTP errors go through failure() instead. Nothing is kept between calls.
 */
#include "planning/Providers.h"

#include "planning/PlanFormat.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Providers {
namespace {

using PlanFormat::objectsIn;

constexpr qsizetype longestProviderMessage = 160;

// The pointer leads into the given array, so it is valid only while that array is. Null means that
// no block has the type.
const Json* firstOfType(const Json::Array& blocks, QStringView type)
{
    const auto block = std::ranges::find_if(blocks, [&](const Json& each) { return each[u"type"].string() == type; });
    return block == blocks.end() ? nullptr : &*block;
}

// A null block and a block without a text string end alike, so callers can pass on a search result
// unchecked.
QString textOf(const Json* block, const QString& sender)
{
    if (const auto answer = block ? (*block)[u"text"].string() : std::nullopt)
        return *answer;
    throw Problem(sender + u" sent no plan."_s);
}

Problem cutOff(const QString& sender)
{
    return Problem(sender + u"'s answer was cut off. Try a shorter description."_s);
}

QString claudeText(const Json& reply)
{
    // The reason is checked first because a reply stopped at the token limit can still hold text,
    // which would be an incomplete plan.
    const auto reason = reply[u"stop_reason"].string();
    if (reason == u"refusal")
        throw Problem(u"Claude declined this request."_s);
    if (reason == u"max_tokens")
        throw cutOff(u"Claude"_s);
    return textOf(firstOfType(objectsIn(reply[u"content"]), u"text"), u"Claude"_s);
}

QString openaiText(const Json& reply)
{
    if (reply[u"status"].string() == u"incomplete")
        throw cutOff(u"OpenAI"_s);
    // The content of all output items is gathered into one list, so a refusal in any of them is
    // found before text from another is accepted. An output item without usable content adds
    // nothing.
    Json::Array parts;
    for (const Json& output : objectsIn(reply[u"output"]))
        std::ranges::copy(objectsIn(output[u"content"]), std::back_inserter(parts));
    if (firstOfType(parts, u"refusal"))
        throw Problem(u"OpenAI declined this request."_s);
    return textOf(firstOfType(parts, u"output_text"), u"OpenAI"_s);
}

/// The first part with text of a candidate that was finished, or null.
const Json* geminiTextPart(const Json& candidate)
{
    const auto reason = candidate[u"finishReason"].string();
    if (reason == u"MAX_TOKENS")
        throw cutOff(u"Gemini"_s);
    // A missing reason counts as finished. Any other unexpected one is shown in lower case, so
    // "SAFETY" reads "Gemini stopped (safety)."
    if (reason && reason != u"STOP" && reason != u"FINISH_REASON_UNSPECIFIED")
        throw Problem(u"Gemini stopped (%1)."_s.arg(Unicode::lower(*reason)));
    for (const Json& part : objectsIn(candidate[u"content"][u"parts"])) {
        if (part[u"text"].isString())
            return &part;
    }
    return nullptr;
}

QString geminiText(const Json& reply)
{
    // A blocked prompt is reported before the candidates are read; otherwise an empty list would
    // give the vaguer "sent no plan". Only the first candidate is used.
    if (const auto reason = reply[u"promptFeedback"][u"blockReason"].string())
        throw Problem(u"Gemini blocked this request (%1)."_s.arg(Unicode::lower(*reason)));
    const Json::Array& candidates = objectsIn(reply[u"candidates"]);
    return textOf(candidates.empty() ? nullptr : geminiTextPart(candidates.front()), u"Gemini"_s);
}

QString refusal(const QByteArray& data, const QString& key)
{
    auto message = Json::tryParse(data).value_or(Json())[u"error"][u"message"].string();
    if (!message)
        return u" refused the request."_s;
    // The key is masked before the message is shortened, since a cut through the key would leave a
    // part that no longer matches. An empty key is skipped because replacing an empty string would
    // put dots between all the characters.
    if (!key.isEmpty())
        message->replace(key, u"••••"_s);
    return u" refused the request: "_s + Unicode::prefix(*message, longestProviderMessage);
}

// Each reason follows the provider's title, hence the leading space. 503 falls in the "having
// trouble" range, while a status without its own wording, such as 400, passes on the provider's
// message.
QString reasonFor(int status, const QByteArray& data, const QString& key)
{
    if (status == 401 || status == 403)
        return u" didn't accept the key. Check it in Settings → AI."_s;
    if (status == 404)
        return u" doesn't offer that model to this key. Choose another in Settings."_s;
    if (status == 429)
        return u" is limiting requests or your account is out of credit. Try again later."_s;
    if (status >= 500 && status <= 599)
        return u" is having trouble right now. Try again later."_s;
    return refusal(data, key);
}

/// OpenAI lists every model it has, whether or not it can hold a conversation.
bool isForOtherWork(const QString& id)
{
    // The marks match anywhere in an id. A double space in this list would make an empty mark,
    // which every id contains, and so remove all the models.
    static const QStringList marks = u"embedding tts whisper dall-e moderation image audio realtime transcribe search "
                                     u"davinci babbage"_s.split(u' ');
    return std::ranges::any_of(marks, [&](const QString& mark) { return id.contains(mark); });
}

QStringList geminiModels(const Json& reply)
{
    QStringList names;
    for (const Json& entry : objectsIn(reply[u"models"])) {
        const QStringList methods = entry[u"supportedGenerationMethods"].strings().value_or(QStringList());
        // Keeps the models that can generate content and strips the prefix: "models/abc" becomes
        // "abc".
        if (auto name = entry[u"name"].string(); name && methods.contains(u"generateContent"))
            names.append(name->remove(u"models/"_s));
    }
    return names;
}

} // namespace

QString text(Provider provider, const QByteArray& data)
{
    const auto reply = Json::tryParse(data);
    if (!reply || !reply->isObject())
        throw unreadableAnswer(provider);
    switch (provider) {
    case Provider::claude: return claudeText(*reply);
    case Provider::openai: return openaiText(*reply);
    case Provider::gemini: return geminiText(*reply);
    }
    return {};
}

Problem failure(Provider provider, int status, const QByteArray& data, const QString& key)
{
    return Problem(provider.title() + reasonFor(status, data, key));
}

Problem unreadableAnswer(Provider provider)
{
    return Problem(provider.title() + u" sent an answer this app couldn't read."_s);
}

CloudPlan planFromJson(const QString& answer)
{
    // Unreadable text becomes a null value and fails at the file type, the one field that is
    // required here. Without "unsupported" the plan counts as supported, and without usable steps
    // it is empty.
    const Json read = Json::tryParse(answer).value_or(Json());
    const auto job = Job::fromRawValue(read[u"fileType"].string().value_or(QString()));
    if (!job)
        throw Problem(u"The provider's plan wasn't in the expected shape."_s);
    return {*job, read[u"unsupported"].boolean().value_or(false), PlanFormat::pieces(read[u"steps"])};
}

QStringList modelNames(Provider provider, const QByteArray& data)
{
    // Unreadable data gives an empty list, not a Problem. Only OpenAI's ids are filtered and
    // sorted; the others stay in the order received.
    const Json reply = Json::tryParse(data).value_or(Json());
    if (provider == Provider::gemini)
        return geminiModels(reply);
    QStringList ids;
    for (const Json& entry : objectsIn(reply[u"data"])) {
        if (const auto id = entry[u"id"].string())
            ids.append(*id);
    }
    if (provider == Provider::openai) {
        ids.removeIf(isForOtherWork);
        ids.sort();
    }
    return ids;
}

} // namespace parvalo::Providers
