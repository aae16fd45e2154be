#pragma once

#include "platform/base/Json.h"

#include <QDateTime>

namespace parvalo::LiveTools {

struct Token {
    Json header;
    Json payload;
};

/// Reads a JSON Web Token, or throws a Problem. Its signature is not looked at.
Token jwt(const QString& text);

struct Badge {
    enum class Tone { expired, valid, plain };

    QString text;
    Tone tone;

    bool operator==(const Badge&) const = default;
};

/// What the payload says of its expiry, its issue and its subject.
QList<Badge> badges(const Json& payload, const QDateTime& now = QDateTime::currentDateTime());

} // namespace parvalo::LiveTools
