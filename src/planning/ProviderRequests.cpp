/*
 * Sends requests to the AI providers and hands their answers to the parsers. A completion and a
 * plan differ in the body they build, in the message for a missing setup and in how the answer is
 * read; both run through ask(), which settles provider, model and key, then counts the request
 * before exchange() sends it. Listing models calls exchange() directly with the key it is given,
 * so it needs no chosen provider. Base addresses and timeouts come from one table, filled from the
 * constant rows on first use.
 */
#include "planning/Providers.h"

#include "model/Cases.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Unicode.h"
#include "platform/net/Web.h"

#include <array>

namespace parvalo::Providers {
namespace {

struct Endpoints {
    Provider::Case provider;
    QStringView address;
    QStringView answers;
    QStringView models;
};

constexpr Endpoints paths[] = {
    {Provider::claude, u"https://api.anthropic.com", u"/v1/messages", u"/v1/models?limit=100"},
    {Provider::openai, u"https://api.openai.com", u"/v1/responses", u"/v1/models"},
    {Provider::gemini, u"https://generativelanguage.googleapis.com", u"/v1beta/models/{model}:generateContent",
     u"/v1beta/models?pageSize=200"},
};
// The lookups paths[provider] go by position, so a row out of order would join one provider's
// address to another's path.
static_assert(Cases::holdsEachCaseInOrder<Provider>(paths, &Endpoints::provider));

Web::Headers authentication(Provider provider, const QString& key)
{
    switch (provider) {
    case Provider::claude: return {{"x-api-key", key.toUtf8()}, {"anthropic-version", "2023-06-01"}};
    case Provider::openai: return {{"authorization", "Bearer " + key.toUtf8()}};
    case Provider::gemini: return {{"x-goog-api-key", key.toUtf8()}};
    }
    return {};
}

/// The body of a successful response.
QByteArray exchange(Provider provider, const QString& key, const QString& path, const std::optional<QByteArray>& json)
{
    const Service& target = service(provider);
    // A request with a body waits for an answer, 60 seconds by default; one without a body lists
    // models and gets 20.
    const Web::Response response = Web::send({.address = QUrl(target.address + path),
                                              .headers = authentication(provider, key),
                                              .json = json,
                                              .timeout = json ? target.answerTimeout : target.listTimeout});
    if (!response.isSuccess())
        throw failure(provider, response.status, response.body, key);
    return response.body;
}

/// Counts and sends one request to the chosen provider, and returns its answer.
QString ask(const QString& notSetUp, const std::function<Json(Provider, const QString& model)>& makeBody)
{
    // Each lookup runs only if the one before it found something, so a missing provider, model or
    // key ends in the same message, before anything is counted.
    const auto provider = current();
    const auto id = provider ? model(*provider) : std::nullopt;
    const auto secret = id ? key(*provider) : std::nullopt;
    if (!secret)
        throw Problem(notSetUp);
    // A request that is cancelled by now isn't counted, and one that count() refuses at the cap is
    // never built or sent.
    checkCancellation();
    count();

    // Escaped, so that no model's name can lead to another address.
    const QString escaped = QString::fromLatin1(QUrl::toPercentEncoding(*id));
    // Only a path with the placeholder changes: for Gemini, a model called a/b gives
    // /v1beta/models/a%2Fb:generateContent. The other providers' paths stay as they are.
    const QString path = paths[*provider].answers.toString().replace(u"{model}"_s, escaped);
    return text(*provider, exchange(*provider, *secret, path, makeBody(*provider, *id).data()));
}

} // namespace

Service& service(Provider provider)
{
    // The reference handed out leads into this one array, so a changed address or timeout holds
    // for every later request.
    static std::array<Service, Provider::count> services = [] {
        std::array<Service, Provider::count> made;
        for (const Endpoints& each : paths)
            made[each.provider].address = each.address.toString();
        return made;
    }();
    return services[provider];
}

QString complete(const QString& system, const QString& user, const std::optional<QByteArray>& jpeg)
{
    const auto makeBody = [&](Provider provider, const QString& id) {
        return completion(provider, id, system, user, jpeg);
    };
    return Unicode::trimWhiteSpace(ask(u"Set up your own AI key in Settings → AI."_s, makeBody));
}

CloudPlan plan(const QString& request, std::optional<Job> prefer)
{
    const auto makeBody = [&](Provider provider, const QString& id) { return body(provider, id, request, prefer); };
    return planFromJson(ask(u"Choose an AI provider, key and model in Settings → AI."_s, makeBody));
}

QStringList models(Provider provider, const QString& key)
{
    return modelNames(provider, exchange(provider, key, paths[provider].models.toString(), {}));
}

} // namespace parvalo::Providers
