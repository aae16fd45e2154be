/*
 * Builds a settings page with one row per entry of Assistant::allCases() and replaces its whole
 * content on a refresh. refresh() asks row() for the widgets, a row's buttons lead to propose(),
 * and the sheet opened there calls refresh() again when it is dismissed. No status is kept between
 * builds: row() reads it afresh from the home directory and the path of the running executable.
 */
#include "ui/settings/AssistantSettings.h"

#include "platform/base/Problem.h"
#include "platform/base/Resources.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/settings/AssistantChange.h"

#include <QDir>

namespace parvalo {
namespace {

using Status = Assistant::Status;

// isInstalled counts just for notConnected, the one case that leaves the switch by break. The
// other three return their own text, whether or not the application was found.
QString detail(const Status& status, bool isInstalled)
{
    switch (status.kind) {
    case Status::unreadable: return status.message;
    case Status::connected: return u"Connected. It takes effect when the assistant next starts."_s;
    case Status::outdated: return u"Connected to another copy of this application."_s;
    case Status::notConnected: break;
    }
    return isInstalled ? u"Not connected"_s : u"Not installed"_s;
}

QString detailByHand(Assistant assistant)
{
    return assistant == Assistant::claudeCode ? u"Copy the setup and run it in a terminal."_s
                                              : u"Copy the setup into its MCP settings."_s;
}

} // namespace

AssistantSettings::AssistantSettings()
{
    refresh();
}

void AssistantSettings::refresh()
{
    Column rows;
    for (const Assistant assistant : Assistant::allCases())
        rows.add(row(assistant));
    Label* footnote =
        Ui::note(u"A connected assistant can draft workflows for you to review. It can’t read or write your files."_s,
                 Font::callout);
    set(Column{new SettingsGroup(u"Assistants"_s, rows), Row{footnote}.padding(4, 0)});
}

QWidget* AssistantSettings::row(Assistant assistant)
{
    const QString home = QDir::homePath();
    const bool isLast = assistant == Assistant::allCases().last();
    auto* copy = new CopyButton(assistant.manual(Resources::executable()), u"Copy setup"_s);
    copy->named(u"Copy setup for "_s + assistant.title());
    // Without a file to work on there is no status to read and nothing to connect, so the row
    // offers the copied setup and instructions to apply it by hand.
    if (!assistant.file(home))
        return new SettingRow(assistant.title(), detailByHand(assistant), copy, isLast);

    const Status status = assistant.statusIn(home, Resources::executable());
    const bool isInstalled = assistant.installed(home);
    Row buttons;
    // The click handler runs long after row() has returned, so it captures the assistant and the
    // flag by value. offer itself is used just within this call and can hold the locals by
    // reference.
    const auto offer = [&](const QString& verb, bool add) {
        Button* button = Ui::button(verb + u'…', [this, assistant, add] { propose(assistant, add); });
        buttons.add(button->named(verb + u' ' + assistant.title()));
    };
    // An outdated connection gets both Update and Disconnect, since it passes the two tests below.
    // An unreadable one, or an assistant that isn't installed or connected, passes none of the
    // three and keeps just the copy button.
    if (status.kind == Status::notConnected && isInstalled)
        offer(Labels::connect, true);
    if (status.kind == Status::outdated)
        offer(Labels::update, true);
    if (status.kind == Status::connected || status.kind == Status::outdated)
        offer(Labels::disconnect, false);
    return new SettingRow(assistant.title(), detail(status, isInstalled), buttons.add(copy), isLast);
}

void AssistantSettings::propose(Assistant assistant, bool add)
{
    // A Problem can arise before the sheet is open, and then no dismissal would follow to refresh
    // the rows. The handler therefore refreshes them itself before it shows the alert.
    try {
        auto* sheet = new AssistantChange(assistant, add);
        sheet->onDismiss(this, [this] { refresh(); });
        sheet->open(this);
    } catch (const Problem& problem) {
        refresh();
        Dialogs::alert(this, {.title = u"Nothing was changed"_s, .text = problem.errorDescription});
    }
}

} // namespace parvalo
