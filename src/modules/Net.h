/*
 * Describes the net module as plain function pointers for the language model, web requests and the
 * keychain. NetModule.cpp fills them by name, and C++ requires those names to follow the order of
 * declaration here, so moving a field means moving its initialiser too.
 */
#pragma once

#include "platform/net/Keychain.h"
#include "platform/net/LanguageModel.h"
#include "platform/net/Web.h"

namespace parvalo::Modules {

/// Keys and web requests: libsecret and Qt Network.
struct Net {
    LanguageModel::Availability (*availability)();
    QString (*respond)(const QString& instructions, const QString& prompt);
    Json (*generate)(const QString& instructions, const QString& prompt, const QString& typeName, const Json& schema);
    Web::Response (*send)(const Web::Request& request);
    bool (*contains)(const Keychain::Query& query);
    std::optional<QString> (*read)(const Keychain::Query& query);
    void (*save)(const Keychain::Query& query, const QString& value, const QString& label);
    void (*remove)(const Keychain::Query& query);
};

} // namespace parvalo::Modules
