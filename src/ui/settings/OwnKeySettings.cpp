/*
 * Shows the settings for the user's own AI key: provider, key, model, monthly limit and consent.
 * Presses go to m_state, the OwnKey that does the work, or directly to the stored settings.
 * refresh() then reads the state back and sets each control from it, so the controls hold no truth
 * of their own. Everything below the provider row is hidden until a provider is chosen.
 */
#include "ui/settings/OwnKeySettings.h"

#include "planning/AIStatus.h"
#include "planning/Providers.h"
#include "platform/base/Json.h"
#include "platform/base/Settings.h"
#include "ui/kit/Labels.h"
#include "ui/settings/PageParts.h"

namespace parvalo {
namespace {

using namespace PageParts;

constexpr int inputWidth = 220;

SettingRow* providerRow()
{
    // None is stored as an empty string, next to the raw values of the providers.
    QList<Choice> choices{{QString(), u"None"_s}};
    for (const Provider provider : Provider::allCases())
        choices.append({provider.rawValue(), provider.title()});
    return new SettingRow(u"Provider"_s, u"Requests are billed to your account."_s,
                          segmentsFor(u"Provider"_s, Settings::aiProvider, choices), last);
}

// The consent is stored per provider, so allowing one says nothing about another.
Item consentRow(Provider provider)
{
    return switchRow(u"Allow AI steps to send content to %1"_s.arg(provider.title()),
                     u"The text or picture of each file that an AI step works on."_s,
                     Settings::aiConsent(provider.rawValue()));
}

} // namespace

OwnKeySettings::OwnKeySettings()
{
    auto* request = new SettingRow(u"What a description sends"_s, u"Your words and the list of steps. No files."_s,
                                   Ui::button(u"Show request…"_s, [this] { showRequest(); }), last);
    // These calls also assign the members that refresh() and refreshKey() use, so they come before
    // the first refresh at the end.
    m_details = Column{rowDivider(), keyRow(), rowDivider(), modelRow(), capRow(), m_consent, request}.spacing(0).box();
    set(new SettingsGroup(u"Your own AI key"_s, Column{providerRow(), m_details}));

    connect(&AIStatus::shared(), &AIStatus::changed, this, &OwnKeySettings::refresh);
    Settings::aiProvider.observe(this, [this] {
        m_pasted->setText({}); // It was meant for another provider, and must not go to this one.
        m_state.followProvider();
    });
    m_state.followProvider();
    refresh();
}

Item OwnKeySettings::keyRow()
{
    // Serves both the button and the return key. The return key also works while the button is
    // disabled, and OwnKey::add() ignores an empty key or a busy state for that case.
    const auto add = [this] { m_state.add(m_pasted->text()); };
    m_pasted = Ui::secureField(u"Paste your key"_s, [this](const QString&) { refreshKey(); })->onSubmit(add);
    m_add = Ui::button(u"Test and save"_s, add)->prominent();
    // The row holds both the controls for entering a key and those for a stored one; refreshKey()
    // shows one set at a time.
    m_entering = Row{m_pasted->fixedWidth(inputWidth), m_add}.box();
    m_stored = Row{m_mask, Space{2}, Ui::button(u"Test"_s, [this] { m_state.test(); }),
                   Ui::button(Labels::remove, [this] { m_state.remove(); })->destructive()}
                   .box();
    m_outcome = Column{m_error, m_verdict}.padding(16, 0, 16, 12).box();
    return Column{new SettingRow(u"Key"_s, u"Kept only in your keyring."_s, Row{m_spinner, m_entering, m_stored}, last),
                  m_outcome}
        .spacing(0);
}

Item OwnKeySettings::modelRow()
{
    // The handler reaches the picker through this, as m_model isn't assigned until the picker has
    // been made.
    m_model = Ui::picker({}, -1, [this](int index) { m_state.chooseModel(m_model->itemText(index)); });
    m_model->setPlaceholderText(Labels::noneChosen);
    return new SettingRow(u"Model"_s, u"Testing the key lists the models that it may use."_s,
                          m_model->named(u"Model"_s)->fixedWidth(inputWidth));
}

Item OwnKeySettings::capRow()
{
    // An entry below zero becomes 0, so -5 is stored as 0. The field is then set from
    // Providers::cap(), to show the limit in force rather than what was typed.
    const auto store = [this](qint64 cap) {
        Settings::aiCap.set(std::max<qint64>(cap, 0));
        m_cap->setValue(Providers::cap());
    };
    m_cap = Ui::numberField(u"Monthly limit"_s, Providers::cap(), store, 72)->onlyWhenEntered();
    return m_capRow = new SettingRow(u"Monthly limit"_s, {}, Row{m_cap, Ui::note(u"requests"_s)});
}

void OwnKeySettings::refresh()
{
    const std::optional<Provider> provider = m_state.provider;
    m_details->shown(provider.has_value());
    // The remaining steps need a provider, and their controls are hidden without one.
    if (!provider)
        return;
    refreshKey();
    const QStringList models = m_state.models();
    m_model->setTitles(models)->enabled(!models.isEmpty());
    // With no model chosen, or one that isn't listed, the index is -1 and the picker has no
    // current entry.
    m_model->setCurrent(int(models.indexOf(Providers::model(*provider).value_or(QString()))));
    m_cap->setValue(Providers::cap());
    m_capRow->setDetail(u"%1 of %2 used this month."_s.arg(Providers::countedThisMonth()).arg(Providers::cap()));
    // The switch is bound to one provider's setting, so the provider is the key and another one
    // needs a new row.
    m_consent->rebuild(provider->rawValue(), [&] { return consentRow(*provider); });
}

// Kept apart from refresh() because it also runs on each edit in the key field, where just the
// key's controls can change.
void OwnKeySettings::refreshKey()
{
    const bool isStored = m_state.mask.has_value();
    const bool isBusy = m_state.isBusy();
    // Once a key is stored, its plain text has no reason to stay in the field. After a failed
    // first attempt there is no mask, so the text remains and can be corrected.
    if (isStored)
        m_pasted->setText({});
    m_spinner->shown(isBusy);
    m_entering->shown(!isStored);
    // Trimmed like the key in OwnKey::add(), so the button isn't offered for an entry of mere
    // spaces.
    m_add->enabled(!isBusy && !m_pasted->text().trimmed().isEmpty());
    m_stored->shown(isStored)->enabled(!isBusy);
    m_mask->setText(m_state.mask.value_or(QString()));

    const QString verdict = m_state.verdict();
    m_error->setText(m_state.error);
    m_verdict->setText(verdict)->shown(!verdict.isEmpty());
    // The box has padding of its own and would leave a gap under the row if it were shown without
    // text.
    m_outcome->shown(!verdict.isEmpty() || !m_state.error.isEmpty());
}

void OwnKeySettings::showRequest()
{
    // Needs a provider, which holds because the button sits in the details that are hidden without
    // one.
    const Provider provider = m_state.provider.value();
    const QString example = u"make these ready for the web"_s;
    // Built by Providers::body() for the chosen provider and model, with the same example that the
    // explanation quotes, so the two agree. With no model chosen, an empty name is passed.
    const Json body = Providers::body(provider, Providers::model(provider).value_or(QString()), example, {});
    explain(this, u"The request to %1"_s.arg(provider.title()),
            u"This is what would be sent for “%1”, if it couldn’t be planned on this computer."_s.arg(example),
            body.text({.pretty = true}));
}

} // namespace parvalo
