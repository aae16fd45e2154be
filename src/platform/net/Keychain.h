#pragma once

#include <QString>

#include <optional>

/// Secrets in the desktop's keyring, the Secret Service. Without one there is nowhere to keep them: they are never
/// written anywhere else. Every call waits for the keyring, and all but `contains` may ask the person to unlock it.
namespace parvalo::Keychain {

/// Names one item.
struct Query {
    QString account;
    QString service;
};

/// Also true for an item in a locked keyring. False when there is no keyring.
bool contains(const Query& query);
/// Nothing when there is no such item or no keyring. Throws a Problem when the item stays locked.
std::optional<QString> read(const Query& query);
/// Adds the item or replaces its value in place. Throws a Problem, and then the old value is still there.
void save(const Query& query, const QString& value, const QString& label);
/// Throws a Problem when the item may still be there.
void remove(const Query& query);

} // namespace parvalo::Keychain
