#include "support/widgets/Widgets.h"

#include "platform/base/Resources.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Kit.h"
#include "ui/settings/AutomationSettings.h"
#include "ui/shared/SavedWorkflows.h"

#include <QDir>

namespace parvalo {
namespace {

using namespace std::chrono_literals;

class Automation : public testing::Test {
protected:
    // Short times keep the tests quick. The page holds on to this watcher, so it is declared
    // before the window: it is built first and destroyed last.
    Watcher watcher{{.debounce = 10ms, .settle = 0ms, .rescan = 100ms}};
    ScriptedDialogs dialogs;
    TestWindow window{Ui::scroll(new AutomationSettings(watcher)), {700, 1200}};
};

TEST_F(Automation, AFolderIsAddedRunsANewFileAndIsPausedAndRemoved)
{
    Recipe mine = readyMade(u"Web images");
    mine.title = "Mine";
    SavedWorkflows::update([&](QList<Recipe>& saved) { saved.append(mine); });
    const QString drop = QDir::homePath() + "/Pictures/Drop";
    Files::remove(drop); // The home is kept for the whole run, which may repeat the tests.
    Files::createFolders(drop);
    EXPECT_TRUE(comesToShow(&window, "No folders yet"));

    // The answer must be ready before the click, because the click opens the dialog.
    dialogs.willChoose({drop});
    click(&window, "Add…");
    chooseMenuItem("Only files added from now on");
    EXPECT_EQ(watcher.rules().value(0).workflow, "Mine");
    EXPECT_TRUE(comesToShow(&window, "Drop") && shows(&window, "~/Pictures"));
    EXPECT_FALSE(shows(&window, "No folders yet") || shows(&window, "Recent activity"));

    // The rule was made with "Mine". The activity line must name the workflow chosen here, so the
    // change has to reach the running watcher.
    pick(&window, "Workflow for Drop", "Number copies");
    Files::write(drop + "/note", "text");
    EXPECT_TRUE(eventually([&] { return !texts(&window).filter("Drop: 1 file with Number copies").isEmpty(); }));

    click(&window, "Watch Drop");
    EXPECT_FALSE(watcher.rules().value(0).enabled);
    click(&window, "Stop watching");
    EXPECT_TRUE(comesToShow(&window, "No folders yet"));
}

TEST_F(Automation, ARuleKeepsTheNameOfAWorkflowThatIsGone)
{
    const Scratch scratch;
    watcher.add(scratch.folder("Inbox"), "Gone", false);
    settle();
    // No saved workflow has this name, so nothing is selected. Pausing the rule afterwards must
    // not overwrite the name with that empty selection.
    EXPECT_EQ(find<Picker>(&window, "Workflow for Inbox")->current(), -1);
    click(&window, "Watch Inbox");
    EXPECT_EQ(watcher.rules().value(0).workflow, "Gone");
}

TEST_F(Automation, TheButtonsExplainAndCopy)
{
    for (const char* button : {"Open Keyboard Settings", "Open Shortcuts"}) {
        click(&window, button);
        click(Sheet::topmost(&window), "Done");
    }
    click(&window, "Copy command");
    EXPECT_TRUE(comesToShow(&window, "Copied"));
    EXPECT_EQ(Clipboard::text(), AutomationSettings::installCommand(Resources::executable(), "parvalo"));
}

TEST(InstallCommand, AShellReadsThePathsBackAsTheyAre)
{
    EXPECT_EQ(AutomationSettings::installCommand("/opt/a b", "photo-tools"),
              R"(sudo mkdir -p /usr/local/bin && sudo ln -sf "/opt/a b" /usr/local/bin/photo-tools)");
    // Quotes, a backslash, a variable and two forms of command substitution, all of which a shell
    // would act on inside double quotes unless they are escaped.
    const QString path = R"(/a "b" \ $HOME `id` $(id))";
    // A shell function takes the place of the sudo command, so nothing is created. For mkdir it
    // just succeeds, which lets && go on. For "ln -sf path link" the third and fourth arguments
    // are the two paths, printed as the shell understood them. The & in the name would split the
    // command if it weren't quoted.
    const QString harmlessSudo = R"(sudo() { [ "$1" = mkdir ] || printf '%s\n' "$3" "$4"; }; )";
    EXPECT_EQ(runProgram("sh", {"-c", harmlessSudo + AutomationSettings::installCommand(path, "a&b")}).output,
              path.toUtf8() + "\n/usr/local/bin/a&b\n");
}

} // namespace
} // namespace parvalo
