/*
 * Builds the settings page for AI: whether its features show, whether the on-device model is used,
 * and the groups for own keys and assistants. The switches are bound to Settings, while the
 * on-device text also depends on AIStatus.
 */
#include "ui/settings/Pages.h"

#include "planning/AIOverviewContent.h"
#include "planning/AIStatus.h"
#include "platform/base/Settings.h"
#include "ui/settings/AssistantSettings.h"
#include "ui/settings/OwnKeySettings.h"
#include "ui/settings/PageParts.h"

namespace parvalo {
namespace {

using namespace PageParts;

// A missing model server is reported first, even with the switch off. “Not used.” therefore
// appears only when the status is something else.
QString onDeviceDetail()
{
    if (AIStatus::shared().model() == LanguageModel::Availability::notEnabled)
        return u"Here that is a model server on this computer, such as Ollama. None is set up: start the application with PARVALO_MODEL_URL and PARVALO_MODEL naming one."_s;
    return Settings::aiOnDevice.value() ? AIOverviewContent::onDevice().detail : u"Not used."_s;
}

SettingRow* onDeviceRow()
{
    SettingRow* row = switchRow(u"Use Apple Intelligence"_s, onDeviceDetail(), Settings::aiOnDevice, last);
    // The row is the context, so the connection ends with it.
    QObject::connect(&AIStatus::shared(), &AIStatus::changed, row, [row] { row->setDetail(onDeviceDetail()); });
    return row;
}

} // namespace

QWidget* SettingsPages::ai()
{
    // Asked before the rows are built, while later changes reach the row by signal.
    AIStatus::shared().refresh();
    SettingRow* visible = switchRow(u"Show AI features"_s, u"The AI tab, AI steps and the workflows that use them."_s,
                                    Settings::aiVisible);
    return Column{new SettingsGroup({}, Column{visible, onDeviceRow()}), new OwnKeySettings, new AssistantSettings}
        .spacing(groupSpacing)
        .box();
}

} // namespace parvalo
