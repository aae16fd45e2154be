/*
 * Builds the page with the application's name and version, a way back to the setup guide and a
 * check for updates.
 */
#include "ui/settings/Pages.h"

#include "model/Brand.h"
#include "ui/kit/Labels.h"
#include "ui/settings/PageParts.h"
#include "ui/settings/Updates.h"
#include "ui/shared/Windows.h"

namespace parvalo {

QWidget* SettingsPages::about()
{
    using namespace PageParts;

    // Made empty and filled at the end, because the update button needs the page to pass to
    // Updates::check.
    auto* page = new Box;
    const Stack identity = Column{applicationIcon(96), Space{4}, Ui::label(Brand::name(), Font::largeTitle.bold()),
                                  Ui::note(u"Version "_s + Brand::version())}
                               .centred()
                               .spacing(4)
                               .padding(0, 24);
    Button* guide = Ui::button(u"Show the guide"_s, [] {
        // The main window comes up first, since it may be closed or hidden while the settings are
        // open.
        Windows::shared().showMain();
        Setup::shared().setShowing(true);
    });
    Button* updates = Ui::button(Labels::checkForUpdates, [page] { Updates::check(page); });
    const Stack rows = Column{new SettingRow(u"Welcome and setup"_s, u"The guide from your first start."_s, guide),
                              new SettingRow(u"Updates"_s, u"They come with the package."_s, updates, last)};
    return page->set(Column{identity, new SettingsGroup({}, rows)}.spacing(groupSpacing));
}

} // namespace parvalo
