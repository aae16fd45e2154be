#pragma once

#include "planning/Plan.h"
#include "planning/Provider.h"
#include "platform/base/Json.h"
#include "platform/base/Problem.h"

#include <chrono>

class QDateTime;

/// Everything that leaves this computer for an AI model goes through here. Failures are Problems.
namespace parvalo::Providers {

// The person's choices. These are cheap, also on the interface thread.
std::optional<Provider> current();
std::optional<QString> model(Provider provider);
void setModel(Provider provider, const QString& model);
/// Whether a provider is chosen and has a model and a key.
bool ready();
/// The chosen provider, when it is ready.
std::optional<Provider> usable();
/// Whether AI steps may send it the content of files.
bool hasConsent(Provider provider);

// The monthly cap.
qint64 cap();
/// The settings key of that month's counter.
QString monthKey(const QDateTime& date);
qint64 countedThisMonth();
/// Counts one request, or throws at the cap. No other process can come between the two.
void count();

// Keys. These wait for the Keychain, so they are not for the interface thread. AIStatus hears of every change.
bool hasKey(Provider provider);
std::optional<QString> key(Provider provider);
/// Stores it without the white space around it.
void saveKey(Provider provider, const QString& key);
void removeKey(Provider provider);

// Requests. These wait for the provider, and can be cancelled.
/// The chosen provider's answer, trimmed.
QString complete(const QString& system, const QString& user, const std::optional<QByteArray>& jpeg = {});
CloudPlan plan(const QString& request, std::optional<Job> prefer);
/// The models that a key, stored or not, may use. It doesn't count against the cap.
QStringList models(Provider provider, const QString& key);

/// Where a provider is reached. No setting changes it, so that nothing can divert a key.
struct Service {
    QString address;
    std::chrono::milliseconds answerTimeout = std::chrono::seconds(60);
    std::chrono::milliseconds listTimeout = std::chrono::seconds(20);
};
/// Tests point it at a server of their own, while no request is under way.
Service& service(Provider provider);

// What is sent.
Json completion(Provider provider, const QString& model, const QString& system, const QString& user,
                const std::optional<QByteArray>& jpeg);
/// The body of a request for a plan.
Json body(Provider provider, const QString& model, const QString& request, std::optional<Job> prefer);
Json schema(bool strict);
QString instructions(std::optional<Job> prefer);

// What comes back.
/// The answer in the body of a successful response.
QString text(Provider provider, const QByteArray& data);
/// Why a response was unsuccessful. Should the provider quote the key, it is masked.
Problem failure(Provider provider, int status, const QByteArray& data, const QString& key = {});
Problem unreadableAnswer(Provider provider);
CloudPlan planFromJson(const QString& answer);
QStringList modelNames(Provider provider, const QByteArray& data);

} // namespace parvalo::Providers
