#pragma once

#include "model/Op.h"
#include "platform/base/Json.h"

/// Checks for developers. Each takes the whole text, and answers without a final line break or throws a Problem.
namespace parvalo::DeveloperText {

/// "Valid JSON · Array (3 items)"
QString validateJSON(const QString& text);
/// The header and the payload of a JSON Web Token. Its signature is not checked.
QString jwt(const QString& text);
/// The JSON object in one dot-separated part of a token, padded or not. Nothing when it holds anything else.
std::optional<Json> jwtObject(QStringView part);
/// SHA-256 for that operation and SHA-512 for any other.
QString digest(const QString& text, Op op);
/// The Unix seconds of an ISO 8601 date and time with a zone.
QString unix(const QString& text);

} // namespace parvalo::DeveloperText
