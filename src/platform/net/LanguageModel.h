#pragma once

#include "platform/base/Json.h"

/// The on-device language model: a chat-completions server on this computer, named by PARVALO_MODEL_URL and
/// PARVALO_MODEL. Every call is a conversation of its own and waits for the server.
namespace parvalo::LanguageModel {

enum class Availability {
    available,
    notEnabled,    ///< No server and model are named.
    modelNotReady, ///< The server doesn't answer, or is still loading.
    refused,       ///< The address isn't on this computer, so nothing is ever sent to it.
};

/// Which server and model are asked: first those that the environment names.
struct Naming {
    QString address;
    QString model;
};
/// Asks another server from now on, as tests do, and answers the one asked before. The environment is not written once
/// threads run (platform/base/Environment.h), so they can't name theirs there.
Naming rename(const Naming& naming);

Availability availability();

QString respond(const QString& instructions, const QString& prompt);
/// The likeliest JSON object that follows the schema.
Json generate(const QString& instructions, const QString& prompt, const QString& typeName, const Json& schema);

} // namespace parvalo::LanguageModel
