#include "modules/Net.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Net& net()
{
    return Modules::load<Modules::Net>(u"net"_s, u"keys and web requests"_s);
}

} // namespace

LanguageModel::Availability LanguageModel::availability()
{
    return net().availability();
}

QString LanguageModel::respond(const QString& instructions, const QString& prompt)
{
    return net().respond(instructions, prompt);
}

Json LanguageModel::generate(const QString& instructions, const QString& prompt, const QString& typeName,
                             const Json& schema)
{
    return net().generate(instructions, prompt, typeName, schema);
}

Web::Response Web::send(const Web::Request& request)
{
    return net().send(request);
}

bool Keychain::contains(const Keychain::Query& query)
{
    return net().contains(query);
}

std::optional<QString> Keychain::read(const Keychain::Query& query)
{
    return net().read(query);
}

void Keychain::save(const Keychain::Query& query, const QString& value, const QString& label)
{
    net().save(query, value, label);
}

void Keychain::remove(const Keychain::Query& query)
{
    net().remove(query);
}

} // namespace parvalo
