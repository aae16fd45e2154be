/*
 * Asks before a workflow's AI steps send content to a provider, remembers a yes for that provider,
 * and then lets the caller go on.
 */
#include "ui/editor/Consent.h"

#include "platform/base/Settings.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Labels.h"

namespace parvalo {

void askForConsent(QWidget* owner, Provider provider, Action allowed)
{
    const Alert alert{
        u"Send content to %1?"_s.arg(provider.title()),
        u"This workflow’s AI steps send the content of each file to %1 using your own key, billed to your account. Nothing else is sent. You can turn this off in Settings → AI."_s
            .arg(provider.title()),
        {u"Allow"_s, Labels::cancel}};
    Dialogs::alert(owner, alert, [provider, allowed = std::move(allowed)](int button) {
        // Button 0 is Allow. If the consent can't be stored, `allowed` isn't called.
        if (button == 0 && Settings::aiConsent(provider.rawValue()).set(true))
            allowed();
    });
}

} // namespace parvalo
