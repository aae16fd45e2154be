/*
 * Builds the page for the ways into the application: menu-bar item, Dock, launcher shortcut and a
 * button that opens the launcher. The first two rows depend on each other, so that switching off
 * one way in leaves the other. The shortcut row shows both the chosen key and whether QuickPanel
 * could register it, and follows changes to either.
 */
#include "ui/settings/Pages.h"

#include "platform/base/Settings.h"
#include "ui/menubar/LauncherKey.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/settings/PageParts.h"

#include <QSystemTrayIcon>

namespace parvalo {
namespace {

using namespace PageParts;

SettingRow* menuBarRow()
{
    const QString title = u"Show in the menu bar"_s;
    Toggle* toggle = switchFor(title, Settings::menuBarVisible);
    // Without the item, only the Dock leads back to the window.
    QObject::connect(toggle, &Toggle::clicked, toggle, [](bool on) {
        // Runs on the person's click and writes the Dock setting, which dockRow observes, so its
        // switch is updated too.
        if (!on)
            Settings::dock.set(true);
    });
    const QString detail = QSystemTrayIcon::isSystemTrayAvailable()
                               ? u"Drop files on its icon in the tray to run a favourite."_s
                               : u"This desktop has no tray to show it in."_s;
    return new SettingRow(title, detail, toggle);
}

SettingRow* dockRow()
{
    const QString title = u"Show in the Dock"_s;
    Toggle* toggle = switchFor(title, Settings::dock);
    // Locked only with the menu-bar item off and the Dock on. If both are off, it stays enabled so
    // that the Dock can be switched on.
    const auto refresh = [toggle] { toggle->enabled(Settings::menuBarVisible.value() || !Settings::dock.value()); };
    Settings::menuBarVisible.observe(toggle, refresh);
    Settings::dock.observe(toggle, refresh);
    refresh();
    return new SettingRow(title, u"Always on while there is no menu-bar item."_s, toggle);
}

QString shortcutStatus()
{
    // Checked first, because the shortcut's title may be “Off”, which would make nonsense of the
    // last sentence.
    if (LauncherKey::current() == LauncherKey::off)
        return u"Off. ⌘K still opens it from the main window."_s;
    const QString shortcut = QuickPanel::shared().shortcut();
    if (shortcut == QuickPanel::unavailable)
        return shortcut + u". Another program may be using it."_s;
    return u"%1 works in any application. ⌘ is Ctrl, ⌥ is Alt and ⌃ is Super."_s.arg(shortcut);
}

SettingRow* shortcutRow()
{
    QStringList titles;
    for (const LauncherKey key : LauncherKey::allCases())
        titles.append(key.title());
    // The picker gives a position, so the titles must stay in the order of allCases.
    const auto choose = [](int index) { Settings::launcherShortcut.set(LauncherKey::allCases()[index].rawValue()); };
    const QString title = u"Launcher shortcut"_s;
    Picker* picker = Ui::picker(titles, 0, choose)->named(title);
    auto* row = new SettingRow(title, {}, picker);
    // The setting and the registration can change separately, so both lead here. The first call
    // also replaces the picker's initial 0 and the empty detail.
    const auto refresh = [row, picker] {
        picker->setCurrent(LauncherKey::current());
        row->setDetail(shortcutStatus());
    };
    Settings::launcherShortcut.observe(row, refresh);
    QObject::connect(&QuickPanel::shared(), &QuickPanel::shortcutChanged, row, refresh);
    refresh();
    return row;
}

} // namespace

QWidget* SettingsPages::access()
{
    auto* launcher = new SettingRow(u"Launcher"_s, u"Finds any workflow or tool as you type."_s,
                                    Ui::button(u"Open the launcher"_s, [] { QuickPanel::shared().show(); }), last);
    return new SettingsGroup({}, Column{menuBarRow(), dockRow(), shortcutRow(), launcher});
}

} // namespace parvalo
