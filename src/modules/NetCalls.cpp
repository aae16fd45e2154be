/*
 * Forwards language model, web and keychain functions through the net module, passing arguments
 * and results on unchanged. Unlike Desktop::run(), which turns a Problem into an exit code of 1,
 * these functions catch nothing, so callers have to be ready for exceptions.
 */
#include "platform/base/Modules.h"
#include "platform/net/Keychain.h"
#include "platform/net/LanguageModel.h"
#include "platform/net/Web.h"

namespace parvalo {

/// libsecret and Qt Network.
constexpr Modules::Module net{u"net", u"keys and web requests"};

LanguageModel::Availability LanguageModel::availability()
{
    return net.call<&LanguageModel::availability>();
}

QString LanguageModel::respond(const QString& instructions, const QString& prompt)
{
    return net.call<&LanguageModel::respond>(instructions, prompt);
}

Json LanguageModel::generate(const QString& instructions, const QString& prompt, const QString& typeName,
                             const Json& schema)
{
    return net.call<&LanguageModel::generate>(instructions, prompt, typeName, schema);
}

Web::Response Web::send(const Web::Request& request)
{
    return net.call<&Web::send>(request);
}

bool Keychain::contains(const Keychain::Query& query)
{
    return net.call<&Keychain::contains>(query);
}

// The optional result keeps a missing value apart from a stored but empty string.
std::optional<QString> Keychain::read(const Keychain::Query& query)
{
    return net.call<&Keychain::read>(query);
}

// There is no return value, so an exception is the only way for this call to tell its caller of a
// failure.
void Keychain::save(const Keychain::Query& query, const QString& value, const QString& label)
{
    net.call<&Keychain::save>(query, value, label);
}

void Keychain::remove(const Keychain::Query& query)
{
    net.call<&Keychain::remove>(query);
}

} // namespace parvalo
