#pragma once

#include "planning/Providers.h"
#include "platform/base/Settings.h"
#include "support/PrivateKeyring.h"
#include "support/ScriptedServer.h"

namespace parvalo {

/// A provider that is ready, for as long as it lives: chosen, with a model, a key in a real keyring and a scripted
/// server in place of its own. The person hasn't consented yet. For suites that link the planning library.
class ScriptedProvider : public ScriptedServer {
public:
    static inline const QString key = u"sk-test-0123456789"_s;
    static inline const QString model = u"model-1"_s;

    explicit ScriptedProvider(Provider provider = Provider::claude)
        : m_provider(provider)
        , m_realService(std::exchange(Providers::service(provider), {address()}))
    {
        Settings::aiProvider.save(provider.rawValue());
        Providers::setModel(provider, model);
        Providers::saveKey(provider, key);
    }

    ~ScriptedProvider() { Providers::service(m_provider) = m_realService; }

    void consent() const { Settings::aiConsent(m_provider.rawValue()).save(true); }

    /// Queues an answer in the model's own words.
    void say(const QString& answer)
    {
        static const QString envelopes[] = {
            uR"({"stop_reason":"end_turn","content":[{"type":"text","text":%1}]})"_s,
            uR"({"status":"completed","output":[{"content":[{"type":"output_text","text":%1}]}]})"_s,
            uR"({"candidates":[{"finishReason":"STOP","content":{"parts":[{"text":%1}]}}]})"_s,
        };
        reply({envelopes[m_provider].arg(Json(answer).text()).toUtf8()});
    }

    PrivateKeyring keyring;

private:
    Provider m_provider;
    Providers::Service m_realService;
};

} // namespace parvalo
