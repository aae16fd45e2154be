/*
 * Shows the watch folders with their latest activity, followed by groups that explain how to start
 * workflows from the file manager, the session bus and a terminal. The Watcher owns the rules: the
 * controls of a RuleRow send an edited copy to it, and its changed signal leads to refresh(),
 * which hands the current rules back to the rows. A change to the saved recipes takes the same
 * way, because the rows offer workflow titles. The other groups are built once in the constructor
 * and hold no state that refresh() has to follow.
 */
#include "ui/settings/AutomationSettings.h"

#include "entry/AppShortcuts.h"
#include "entry/Cli.h"
#include "entry/Quoting.h"
#include "model/Brand.h"
#include "platform/base/Path.h"
#include "platform/base/Resources.h"
#include "platform/base/Settings.h"
#include "platform/desktop/Bundle.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Labels.h"
#include "ui/settings/PageParts.h"

namespace parvalo {
namespace {

using namespace PageParts;

constexpr qsizetype logLinesShown = 8;

// One watched folder, with a copy of its rule as last handed in by refresh(). The picker starts
// without titles, so a new row isn't complete until refresh() has run on it.
class RuleRow : public QWidget {
public:
    RuleRow(Watcher& watcher, const WatchRule& rule)
        : m_watcher(watcher)
        , m_rule(rule)
    {
        const QString name = Path::name(rule.path);
        m_workflow = Ui::picker({}, -1, [this](int) { save(); })->named(u"Workflow for "_s + name)->fixedWidth(200);
        m_enabled = Ui::toggle(u"Watch "_s + name, rule.enabled, [this](bool) { save(); })->titleHidden();
        Button* remove = Ui::iconButton(u"minus.circle"_s, u"Stop watching"_s, [this] { m_watcher.remove(m_rule); });
        const Stack controls = Row{m_spinner, m_workflow, m_enabled, remove->ink(Ink::secondary)}.spacing(10);
        Column{new SettingRow(name, Path::abbreviated(Path::parent(rule.path)), controls)}.attachTo(this);
    }

    void refresh(const WatchRule& rule, const QStringList& names)
    {
        m_rule = rule;
        m_spinner->shown(m_watcher.isBusy(rule.id));
        // indexOf() gives -1 when the rule names a workflow that is no longer among the titles,
        // which leaves the picker without a choice.
        m_workflow->setTitles(names)->setCurrent(int(names.indexOf(rule.workflow)));
        m_enabled->setOn(rule.enabled);
    }

private:
    // Works on a copy and leaves m_rule alone, so the row's own rule changes just when refresh()
    // brings a new one.
    void save()
    {
        WatchRule rule = m_rule;
        // With nothing picked, the rule keeps the title it had. Switching the watch on or off must
        // not blank the name of a workflow that is missing from the list.
        if (m_workflow->current() >= 0)
            rule.workflow = m_workflow->currentText();
        rule.enabled = m_enabled->isOn();
        m_watcher.save(rule);
    }

    Watcher& m_watcher;
    WatchRule m_rule;
    Spinner* m_spinner = new Spinner(14);
    Picker* m_workflow;
    Toggle* m_enabled;
};

// An empty log gives an empty item, so no group with a bare heading appears. Each line is cut to
// one row of text, and its tooltip carries the whole of it.
Item activity(const QStringList& log)
{
    if (log.isEmpty())
        return {};
    Column lines;
    for (const QString& line : log) {
        if (!lines.isEmpty())
            lines.add(rowDivider());
        lines.add(Column{Ui::note(line, Font::callout)->lines(1)->tip(line)}.padding(16, 6));
    }
    return new SettingsGroup(u"Recent activity"_s, lines);
}

QWidget* finderGroup(QWidget* page)
{
    const QString& name = Brand::name();
    const auto showHow = [page, name] {
        explain(
            page, u"Open in %1 on this desktop"_s.arg(name),
            u"There is nothing to turn on here. Select files in your file manager, right-click, then choose Open With › %1. If it’s missing, %1 hasn’t been installed yet: run scripts/install in its folder."_s
                .arg(name));
    };
    const QString detail =
        u"Select files in Finder, Control-click, then Quick Actions or Services › Open in %1. If it's missing, turn it on in Keyboard Shortcuts › Services › Files and Folders."_s;
    return new SettingsGroup(u"Finder"_s,
                             Column{new SettingRow(u"Open in "_s + name, detail.arg(name),
                                                   Ui::button(u"Open Keyboard Settings"_s, showHow), last)});
}

// Builds an example call for the shell, with a backslash at the end of each line but the last so
// that it can be pasted as one command. In the final argument the double quotes let the shell
// expand $PWD, while the single quotes inside them reach gdbus as part of the array text. The
// timeout of 600 seconds leaves a run ten minutes to answer.
QString busCall()
{
    const QStringList lines{
        u"gdbus call --session --timeout 600 --dest %1"_s.arg(Bundle::identifier),
        u"--object-path %1"_s.arg(AppShortcuts::objectPath),
        u"--method %1.Shortcuts.RunWorkflow"_s.arg(Bundle::identifier),
        uR"("Web images" "['$PWD/photo.jpg']")"_s,
    };
    return lines.join(u" \\\n    "_s);
}

QWidget* shortcutsGroup(QWidget* page)
{
    const auto showHow = [page] {
        explain(
            page, u"Shortcuts on this desktop"_s,
            u"Here the two actions are methods on the session bus, which any script can call. RunWorkflow takes a workflow’s title and BuildAndRunWorkflow a description. Both answer with the paths of the results."_s,
            busCall());
    };
    const QString detail =
        u"Search for %1 in the Shortcuts app. Run any workflow on files from a shortcut, a Finder Quick Action or Siri."_s;
    return new SettingsGroup(
        u"Shortcuts"_s, Column{new SettingRow(u"Run Workflow and Build and Run Workflow"_s, detail.arg(Brand::name()),
                                              Ui::button(u"Open Shortcuts"_s, showHow), last)});
}

QWidget* commandLineGroup()
{
    const QString command = Brand::command();
    Button* copy = Ui::button(u"Copy command"_s);
    // The title changes to the copied label just when the clipboard reports success, so the button
    // doesn't claim a copy that failed.
    copy->onClick([copy, command] {
        if (Clipboard::copy(AutomationSettings::installCommand(Resources::executable(), command)))
            copy->setTitle(Labels::copied);
    });
    // arg() replaces all three occurrences of %1 with the same command name.
    const QString examples = uR"(%1 list · %1 run "Web images" *.jpg · %1 do "resize to 1200 and webp" *.png)"_s;
    const QString detail =
        u"Copies a Terminal command that links it into /usr/local/bin. Paste it into Terminal; it asks for your password."_s;
    return new SettingsGroup(u"Command line"_s,
                             Column{new SettingRow(u"Run workflows from Terminal and scripts"_s, examples.arg(command)),
                                    new SettingRow(u"Install the %1 command"_s.arg(command), detail, copy, last)});
}

} // namespace

AutomationSettings::AutomationSettings(Watcher& watcher)
    : m_watcher(watcher)
{
    m_noFolders = new SettingRow(
        u"No folders yet"_s,
        u"New files in a watched folder run through a workflow while %1 is open. Results go into a “%1 Results” folder inside it, and you get a notification."_s
            .arg(Brand::name()));
    Button* adding = Ui::menuButton(Labels::add, {}, [this](Menu& menu) {
        menu.item(u"Only files added from now on"_s, [this] { add(false); });
        menu.item(u"Also files already in it"_s, [this] { add(true); });
    });
    const Stack folders = Column{m_noFolders, m_rules, new SettingRow(u"Add a folder"_s, {}, adding, last)};
    set(Column{new SettingsGroup(u"Watch folders"_s, folders), m_activity, finderGroup(this), shortcutsGroup(this),
               commandLineGroup()}
            .spacing(groupSpacing));

    // Both sources end in the same refresh(): the watcher for rules, busy state and log, and the
    // recipes for the titles in the pickers. The call after them fills the page for the first
    // time.
    connect(&watcher, &Watcher::changed, this, &AutomationSettings::refresh);
    Settings::recipes.observe(this, [this] { refresh(); });
    refresh();
}

QStringList AutomationSettings::names()
{
    QStringList titles;
    for (const Recipe& recipe : Cli::workflows())
        titles.append(recipe.title);
    return titles;
}

// Both steps can be repeated: mkdir -p accepts a directory that exists, and ln -sf replaces an
// earlier link. For the command "tool" the link is /usr/local/bin/tool, which has just plain
// characters and stays unquoted for easy reading; "my tool" has a space and goes through
// shellQuoted(). The two values are filled in by one arg() call, so a %2 within the executable's
// path isn't taken for a placeholder.
QString AutomationSettings::installCommand(const QString& executable, const QString& command)
{
    const QString link = u"/usr/local/bin/"_s + command;
    const auto isPlain = [](QChar character) { return character.isLetterOrNumber() || u"/-_."_s.contains(character); };
    return u"sudo mkdir -p /usr/local/bin && sudo ln -sf %1 %2"_s.arg(
        shellQuoted(executable), std::ranges::all_of(link, isPlain) ? link : shellQuoted(link));
}

void AutomationSettings::refresh()
{
    const QList<WatchRule> rules = m_watcher.rules();
    QStringList ids;
    for (const WatchRule& rule : rules)
        ids.append(rule.id.toString());
    // ids is built in the order of rules, so an id's index also finds its rule. The rows must be
    // in step with the ids before the loop below looks them up by the same keys.
    m_rules->sync(ids, [&](const QString& id) { return new RuleRow(m_watcher, rules[ids.indexOf(id)]); });
    const QStringList titles = names();
    // Runs for new rows as well as old ones, since the constructor of RuleRow sets neither the
    // workflow titles nor the choice.
    for (const WatchRule& rule : rules)
        m_rules->row<RuleRow>(rule.id.toString())->refresh(rule, titles);
    m_noFolders->shown(rules.isEmpty());

    // mid() returns what there is when the log has fewer than eight lines, so a short or empty log
    // needs no check here.
    const QStringList log = m_watcher.log().mid(0, logLinesShown);
    // The joined lines stand for the content of the group, as the key that goes with the function
    // that builds it.
    m_activity->rebuild(log.join(u'\n'), [&] { return activity(log); });
}

void AutomationSettings::add(bool existing)
{
    const FilePanel panel{.message = u"New files in this folder will run through a workflow."_s, .prompt = u"Watch"_s};
    Dialogs::chooseFolder(this, panel, [this, existing](const QString& folder) {
        // Runs once a folder has been chosen, so it takes the first title of that moment. The
        // fixed title stands in when there are no workflows at all.
        m_watcher.add(folder, names().value(0, u"Web images"_s), existing);
    });
}

} // namespace parvalo
