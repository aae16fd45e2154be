/*
 * Lays out the page title and the command buttons, and turns their clicks into calls on the home
 * state. The two menus are filled by callbacks, while the title and the launcher's label are set
 * in refresh. The row keeps references to the home and the screens, so both must outlive it.
 */
#include "ui/app/TitleRow.h"

#include "platform/base/Json.h"
#include "platform/base/Resources.h"
#include "ui/app/Screens.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Kit.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

// Gives a JSON object in which "mcpServers" holds "local-parvalo", with the path of this
// executable as its command and "--mcp" as its one argument.
QString assistantConfiguration()
{
    const Json server = Json::object({{u"command"_s, Resources::executable()}, {u"args"_s, QStringList{u"--mcp"_s}}});
    return Json::object({{u"mcpServers"_s, Json::object({{u"local-parvalo"_s, server}})}}).text({.pretty = true});
}

} // namespace

TitleRow::TitleRow(Home& home, const Screens& screens, Action copied)
    : m_home(home)
    , m_screens(screens)
    , m_copied(std::move(copied))
    , m_title(Ui::label({}, Font(26).bold())->lines(1))
    , m_launcher(Ui::button({}, u"command"_s, screens.showLauncher)->shortcut(u"⌘K"_s))
{
    set(Row{m_title, Stretch{}, m_launcher,
            Ui::button(u"History"_s, u"clock.arrow.circlepath"_s, [this] { m_home.showHistory(); })->shortcut(u"⇧⌘H"_s),
            Ui::menuButton(u"Import"_s, u"square.and.arrow.down"_s, [this](Menu& menu) { offerImports(menu); }),
            Ui::menuButton(u"New workflow"_s, u"plus"_s, [this](Menu& menu) { offerKinds(menu); })
                ->on({Ink::clear, 7}, 6, 4)
                ->ink(Tint::blue)});
}

void TitleRow::offerImports(Menu& menu)
{
    menu.item(u"Open workflow file…"_s, [this] {
        Dialogs::chooseFile(this, {.types = {u"application/json"_s}},
                            [this](const QString& path) { m_home.importFile(path); });
    });
    // The clipboard is read when the item is chosen, not when the menu is filled.
    menu.item(u"Paste workflow"_s, [this] { m_home.importPasted(Clipboard::text()); });
    menu.divider();
    menu.item(u"Copy MCP configuration"_s, [this] {
        Clipboard::copy(assistantConfiguration());
        // Comes after the copy, since it is what tells the user that the text is on the clipboard.
        m_copied();
    });
}

void TitleRow::offerKinds(Menu& menu)
{
    for (const Job job : m_home.newWorkflowKinds())
        menu.item(job.rawValue(), [this, job] { m_home.newWorkflow(job); }, {.symbol = Kinds::icon(job)});
}

void TitleRow::refresh()
{
    // Both texts start out empty in the constructor, so the row needs a refresh before it reads
    // properly. The shortcut is fetched each time because it can change in the settings.
    m_title->setText(m_home.filter == Category::saved ? u"Saved workflows"_s : u"Parvalo"_s);
    m_launcher->setTitle(u"Launcher  "_s + m_screens.launcherShortcut());
}

} // namespace parvalo
