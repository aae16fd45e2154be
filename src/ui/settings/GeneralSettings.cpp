/*
 * Builds the page for the theme and for where results are saved. The controls are bound to stored
 * settings and write to them directly, and there is no button to apply them. The folder row
 * depends on two settings and observes both, so picking another destination shows or hides it at
 * once.
 */
#include "ui/settings/Pages.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Settings.h"
#include "ui/kit/Dialogs.h"
#include "ui/settings/PageParts.h"

namespace parvalo {
namespace {

using namespace PageParts;

// Shared by the choice in general() and the test in folderRow(). If the two differed, the folder
// row would stay hidden when its mode is chosen.
const QString fixedFolderMode = u"folder"_s;

// Tells three cases apart: no folder chosen, a folder that exists, and one that is missing. The
// disk is looked at when the row refreshes, so a folder removed later shows as missing from the
// next refresh on.
QString folderDetail()
{
    const QString folder = Settings::outputFolder.value();
    if (folder.isEmpty())
        return u"None chosen yet, so each run asks."_s;
    const QString shown = Path::abbreviated(folder);
    return Files::isFolder(folder) ? shown : u"%1 is missing, so each run asks."_s.arg(shown);
}

SettingRow* folderRow()
{
    Button* choose = Ui::button(u"Choose…"_s)->named(u"Choose results folder…"_s);
    // Stores the folder and leaves the row alone, because the observer of outputFolder below
    // updates the text.
    choose->onClick([choose] {
        const FilePanel panel{.message = u"Results will be saved in this folder."_s,
                              .prompt = u"Choose"_s,
                              .folder = Settings::outputFolder.value()};
        Dialogs::chooseFolder(choose, panel, [](const QString& folder) { Settings::outputFolder.set(folder); });
    });
    auto* row = new SettingRow(u"Folder"_s, {}, choose);
    const auto refresh = [row] {
        // The detail is set even while the row is hidden, so it is right as soon as the mode
        // brings the row into view.
        row->shown(Settings::outputMode.value() == fixedFolderMode)->setDetail(folderDetail());
    };
    Settings::outputMode.observe(row, refresh);
    Settings::outputFolder.observe(row, refresh);
    refresh();
    return row;
}

} // namespace

QWidget* SettingsPages::general()
{
    Segmented* theme = segmentsFor(u"Theme"_s, Settings::appearance,
                                   {{u"dark"_s, u"Dark"_s}, {u"light"_s, u"Light"_s}, {u"system"_s, u"System"_s}});
    Segmented* destination = segmentsFor(
        u"Save results"_s, Settings::outputMode,
        {{u"ask"_s, u"Ask each time"_s}, {u"beside"_s, u"Beside originals"_s}, {fixedFolderMode, u"In one folder"_s}});
    const Stack results =
        Column{new SettingRow(u"Save results"_s, u"Each run makes a new folder."_s, destination), folderRow(),
               switchRow(u"Show results when a run finishes"_s, u"Opens the results folder in your file manager."_s,
                         Settings::outputReveal, last)};
    return Column{new SettingsGroup(u"Appearance"_s,
                                    Column{new SettingRow(u"Theme"_s, u"System follows your desktop."_s, theme, last)}),
                  new SettingsGroup(u"Results"_s, results)}
        .spacing(groupSpacing)
        .box();
}

} // namespace parvalo
