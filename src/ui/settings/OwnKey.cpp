/*
 * Holds what is known about the user's key for the chosen provider, and runs the slow calls to the
 * keyring and the provider in the background. The public operations hand their work to start(),
 * which clears the last outcome and later stores either the findings or an error. The owner hears
 * of each step through m_changed and then reads the fields again. Work functions get the provider
 * as a value and don't touch this object.
 */
#include "ui/settings/OwnKey.h"

#include "planning/Providers.h"
#include "platform/base/Unicode.h"

namespace parvalo {
namespace {

constexpr qsizetype charactersShown = 4;
// Twelve characters, so the four that are shown are at most a third of the key. A key of eleven
// gets bullets alone.
constexpr qsizetype shortestKeyWithAnEnding = 3 * charactersShown;

std::optional<QString> storedMask(Provider provider)
{
    if (!Providers::hasKey(provider))
        return {};
    try {
        // The key is read just to be masked, and the mask is what leaves this function.
        return OwnKey::masked(Providers::key(provider).value_or(QString()));
    } catch (const Problem&) {
        return OwnKey::masked({}); // The keyring stays locked, which a test of the key will say.
    }
}

} // namespace

OwnKey::OwnKey(Action changed)
    : m_changed(std::move(changed))
{
}

QString OwnKey::masked(const QString& key)
{
    return u"••••••••"_s + (key.size() >= shortestKeyWithAnEnding ? key.last(charactersShown) : QString());
}

void OwnKey::followProvider()
{
    if (provider == Providers::current())
        return;
    // Work still running belongs to the provider before, and its findings must not be taken for
    // the new one's.
    m_work.cancel();
    provider = Providers::current();
    mask.reset();
    start([](Provider chosen) { return Findings{storedMask(chosen)}; });
}

void OwnKey::add(const QString& key)
{
    const QString trimmed = Unicode::trimWhiteSpace(key);
    if (trimmed.isEmpty() || isBusy())
        return;
    // Listing the models comes first because it is the test: if it throws, saveKey() isn't reached
    // and an earlier key stays in place.
    start([trimmed](Provider chosen) {
        const QStringList models = Providers::models(chosen, trimmed);
        Providers::saveKey(chosen, trimmed);
        return Findings{masked(trimmed), models};
    });
}

void OwnKey::test()
{
    start([](Provider chosen) {
        const std::optional<QString> key = Providers::key(chosen);
        // Without a stored key the empty findings clear the mask and give no verdict.
        return key ? Findings{masked(*key), Providers::models(chosen, *key)} : Findings{};
    });
}

void OwnKey::remove()
{
    start([](Provider chosen) {
        Providers::removeKey(chosen);
        return Findings{};
    });
}

void OwnKey::chooseModel(const QString& model)
{
    try {
        Providers::setModel(provider.value(), model);
    } catch (const Problem& problem) {
        error = problem.errorDescription;
    }
    m_changed();
}

QStringList OwnKey::models() const
{
    QStringList all = m_listed.value_or(QStringList());
    // The chosen model goes in front when the list lacks it, so it can be shown before any test.
    // With "b" chosen and nothing listed, the result is "b" alone.
    if (const auto chosen = provider ? Providers::model(*provider) : std::nullopt; chosen && !all.contains(*chosen))
        all.prepend(*chosen);
    return all;
}

QString OwnKey::verdict() const
{
    // No list means that no test has passed yet, while an empty list means that one passed and
    // found no models.
    if (!m_listed)
        return {};
    if (m_listed->isEmpty())
        return u"The key works, but %1 lists no model for it."_s.arg(provider->title());
    const bool hasModel = m_listed->contains(Providers::model(*provider).value_or(QString()));
    return hasModel ? u"The key works."_s : u"The key works. Choose one of its models."_s;
}

// The mask stays during the work and after a failure, so a failed test doesn't make a stored key
// look removed.
void OwnKey::start(std::function<Findings(Provider)> work)
{
    error.clear();
    m_listed.reset();
    const auto learn = [this](const Findings& findings) {
        mask = findings.mask;
        m_listed = findings.models;
        m_changed();
    };
    const auto fail = [this](const Problem& problem) {
        error = problem.errorDescription;
        m_changed();
    };
    if (provider)
        m_work.start([work, chosen = *provider] { return work(chosen); }, learn, fail);
    // Reports the start, with the old outcome cleared, and also the case of no provider, where no
    // work begins.
    m_changed();
}

} // namespace parvalo
