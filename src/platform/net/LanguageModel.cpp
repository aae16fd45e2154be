/*
 * Puts questions to a chat-completions server through Web::send and turns its JSON replies into
 * text or objects. Each operation works on its own copy of the naming, taken under a mutex, so a
 * rename from another thread affects later requests but not one under way. respond and generate
 * both go through converse, which sends nothing unless a server and model are named and the
 * address is a loopback one. availability makes the same two tests but reports failure as a value,
 * where the others throw a Problem.
 */
#include "platform/net/LanguageModel.h"

#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/net/Web.h"

#include <mutex>

namespace parvalo::LanguageModel {
namespace {

using namespace std::chrono_literals;

constexpr auto probeTimeout = 3s;
constexpr auto answerTimeout = 10min; // Without a graphics card, a page of text takes minutes.
constexpr qsizetype longestServerMessage = 160;

// Guards the Naming inside named(), so the reference that named() returns may be used only while
// this is held.
std::mutex namingMutex;

Naming& named()
{
    // The environment is read once, on the first call. Later changes to the variables have no
    // effect, only rename does.
    static Naming naming{qEnvironmentVariable("PARVALO_MODEL_URL"), qEnvironmentVariable("PARVALO_MODEL")};
    return naming;
}

struct Server : Naming {
    Server()
        : Naming(current())
    {
    }

    static Naming current()
    {
        // The result is copied before the lock is released, so the caller's Naming can't change
        // under it.
        const std::lock_guard lock(namingMutex);
        return named();
    }

    bool isNamed() const { return !address.isEmpty() && !model.isEmpty(); }

    bool isLocal() const
    {
        const QUrl url(address);
        return (url.scheme() == u"http" || url.scheme() == u"https") && Web::isLoopback(url);
    }

    /// People write the address with and without its "/v1".
    QUrl endpoint(QStringView name) const
    {
        QUrl url = QUrl(address).adjusted(QUrl::StripTrailingSlash);
        // Stripping leaves a lone "/" in place, hence the test. A path of "", "/", "/v1" or "/v1/"
        // gives "/v1/models", and "/api" gives "/api/v1/models".
        const QString folder = url.path() == u"/" ? QString() : url.path();
        url.setPath(folder + (folder.endsWith(u"/v1") ? u"/"_s : u"/v1/"_s) + name.toString());
        return url;
    }
};

Problem unreadable()
{
    return Problem(u"The on-device model sent an answer this app couldn't read."_s);
}

Problem refusal(const Json& reply)
{
    // The error may be a plain string or an object with a message. With neither, the sentence
    // simply ends in a full stop.
    const auto message = reply[u"error"].isString() ? reply[u"error"].string() : reply[u"error"][u"message"].string();
    const QString ending = message ? u": "_s + Unicode::prefix(*message, longestServerMessage) : u"."_s;
    return Problem(u"The on-device model couldn’t answer"_s + ending);
}

Json message(const char* role, const QString& content)
{
    return Json::object({{u"role"_s, role}, {u"content"_s, content}});
}

QString converse(const QString& instructions, const QString& prompt, Json body)
{
    const Server server;
    if (!server.isNamed() || !server.isLocal())
        throw Problem(u"The on-device model isn’t available."_s);
    body.set(u"model"_s, server.model);
    body.set(u"messages"_s, Json::array({message("system", instructions), message("user", prompt)}));

    const auto response = Web::send({server.endpoint(u"chat/completions"), {}, body.data(), answerTimeout});
    // Parsed before the status is checked, because a refusal gives its reason in the body. A body
    // that isn't JSON counts as an empty reply.
    const Json reply = Json::tryParse(response.body).value_or(Json());
    if (!response.isSuccess())
        throw refusal(reply);
    const Json::Array& choices = reply[u"choices"].items();
    const auto answer = choices.empty() ? std::nullopt : choices.front()[u"message"][u"content"].string();
    if (!answer)
        throw unreadable();
    // The server stopped at its length limit. Half an answer would mislead as text and wouldn't
    // parse as JSON, so none is returned.
    if (choices.front()[u"finish_reason"].string() == u"length")
        throw Problem(u"The on-device model’s answer was cut off. Try a shorter text."_s);
    return *answer;
}

} // namespace

Naming rename(const Naming& naming)
{
    const std::lock_guard lock(namingMutex);
    return std::exchange(named(), naming);
}

Availability availability()
{
    const Server server;
    if (!server.isNamed())
        return Availability::notEnabled;
    if (!server.isLocal())
        return Availability::refused;
    try {
        const auto response = Web::send({.address = server.endpoint(u"models"), .timeout = probeTimeout});
        return response.isSuccess() ? Availability::available : Availability::modelNotReady;
    } catch (const Problem&) {
        return Availability::modelNotReady;
    }
}

QString respond(const QString& instructions, const QString& prompt)
{
    return converse(instructions, prompt, Json::object());
}

Json generate(const QString& instructions, const QString& prompt, const QString& typeName, const Json& schema)
{
    const Json type = Json::object({{u"name"_s, typeName}, {u"strict"_s, true}, {u"schema"_s, schema}});
    const Json format = Json::object({{u"type"_s, "json_schema"}, {u"json_schema"_s, type}});
    // Servers hold the answer to the schema without showing it to the model, which then misses its descriptions.
    const QString guided = instructions + u"\n\nAnswer in JSON with this schema:\n"_s + schema.text();
    const auto answer =
        Json::tryParse(converse(guided, prompt, Json::object({{u"temperature"_s, 0}, {u"response_format"_s, format}})));
    // Only that the answer is an object is checked here. That its members follow the schema rests
    // with the server.
    if (!answer || !answer->isObject())
        throw unreadable();
    return *answer;
}

} // namespace parvalo::LanguageModel
