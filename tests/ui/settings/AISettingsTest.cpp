/*
 * Tests two settings pages: the one where users enter a provider's key of their own, and the one
 * that connects assistants by editing their configuration files. The key tests use scripted
 * replies and follow a key from the field through its test and storage to an engine run that sends
 * it. The assistant test changes the file behind the page's back to check that nothing is written
 * but what the user was shown.
 */
#include "support/widgets/Widgets.h"

#include "engine/Engine.h"
#include "entry/Assistant.h"
#include "entry/Entry.h"
#include "model/OpCases.h"
#include "platform/base/Resources.h"
#include "platform/base/UserDefaults.h"
#include "support/ScriptedProvider.h"
#include "ui/kit/Kit.h"
#include "ui/kit/TextEditor.h"
#include "ui/settings/AssistantSettings.h"
#include "ui/settings/OwnKeySettings.h"

#include <QDir>

namespace parvalo {
namespace {

// The stored key and the chosen provider outlast a window, so both are removed before the page is
// built and reads them.
class OwnKeyPage : public testing::Test {
protected:
    OwnKeyPage()
    {
        Providers::removeKey(Provider::claude);
        Settings::aiProvider.remove();
        window.emplace(new OwnKeySettings);
        click(&*window, "Claude");
    }

    // The button becomes enabled only after the text has arrived, hence the wait. A failed
    // ASSERT_TRUE here leaves just this helper, and the test itself carries on.
    void enter(const QString& key)
    {
        type(&*window, "Paste your key", key);
        ASSERT_TRUE(eventually([&] { return find(&*window, "Test and save")->isEnabled(); }));
        click(&*window, "Test and save");
    }

    ScriptedProvider provider;
    std::optional<TestWindow> window;
};

TEST_F(OwnKeyPage, AKeyIsTestedSavedUsedByAStepAndRemoved)
{
    // The reply must be lined up before the click that asks for it. The blanks around the key are
    // dropped, as the header checked further down shows. Testing a key doesn't count towards the
    // month's 200 uses.
    provider.reply({R"({"data":[{"id":"large"},{"id":"small"}]})"});
    enter("  sk-secret-abcdWXYZ ");
    ASSERT_TRUE(comesToShowPart(&*window, "The key works. Choose one of its models."));
    EXPECT_TRUE(comesToShow(&*window, "••••••••WXYZ"));
    EXPECT_TRUE(comesToShow(&*window, "0 of 200 used this month."));
    pick(&*window, "Model", "small");
    EXPECT_TRUE(comesToShow(&*window, "The key works."));
    const QString consent = "Allow AI steps to send content to Claude";
    click(find<Toggle>(&*window, consent));

    Entry::fillApplicationHooks();
    const Scratch scratch;
    const QString file = scratch.write("notes.txt", "A long story.");
    // Kept as a function because the same run is tried again after consent is withdrawn, when it
    // must fail.
    const auto run = [&] { return Engine::run(workflow(Job::text, {Step(Op::summarise)}), {file}, scratch.path()); };
    provider.say("Short.");
    EXPECT_EQ(Files::read(Files::list(run()).first()).trimmed(), "Short.");
    EXPECT_EQ(provider.requests().last().headers["x-api-key"], "sk-secret-abcdWXYZ");
    EXPECT_EQ(provider.requests().last().json()[u"model"].string(), "small");
    EXPECT_TRUE(comesToShowPart(&*window, "1 of 200 used this month."));
    // The settings file is plain text, so not even the end of the key may be found in it.
    EXPECT_FALSE(Files::read(UserDefaults::standard().path()).contains("WXYZ"));

    // A new page has nothing but what was stored, so the masked key shows that it was kept.
    window.emplace(new OwnKeySettings);
    EXPECT_TRUE(comesToShowPart(&*window, "••••••••WXYZ"));
    click(find<Toggle>(&*window, consent));
    EXPECT_THAT(problemOf(run).toStdString(), testing::HasSubstr("Allow AI steps"));
    click(&*window, "Remove");
    EXPECT_TRUE(comesToShowPart(&*window, "Test and save"));
    EXPECT_FALSE(Providers::hasKey(Provider::claude));
}

TEST_F(OwnKeyPage, ARefusedKeyIsNeitherStoredNorOfferedToTheNextProvider)
{
    provider.reply({.body = "{}", .status = 401});
    enter("sk-wrong-0123456789");
    EXPECT_TRUE(comesToShowPart(&*window, "didn't accept the key"));
    EXPECT_FALSE(Providers::hasKey(Provider::claude));

    // Changing the provider must clear both the typed key and the message about it, as they belong
    // to the other one.
    click(&*window, "OpenAI");
    EXPECT_EQ(find<TextField>(&*window, "Paste your key")->text(), "");
    EXPECT_TRUE(texts(&*window).filter("didn't accept").isEmpty());
}

TEST(OwnKey, AShortKeyShowsNoneOfItself)
{
    // Longer keys show their last four characters. Here those four would be the whole key, so none
    // are shown.
    EXPECT_EQ(OwnKey::masked("abcd"), "••••••••");
}

TEST(AssistantRows, WriteOnlyTheChangeThatWasShown)
{
    // The path lies under the home folder of the test run. The file itself isn't created here,
    // only its folder, so the first visit finds nothing to back up.
    const QString file = Assistant(Assistant::codex).file(QDir::homePath()).value();
    Files::createFolders(Path::parent(file));
    const TestWindow window(new AssistantSettings);
    EXPECT_FALSE(shows(&window, "Connect Antigravity")); // It isn't installed.
    const QString note = "These lines of ~/.codex/config.toml will change.";
    click(&window, "Connect Codex");
    EXPECT_TRUE(comesToShow(&window, note)); // Nothing to back up yet.
    click(&window, "Cancel");

    Files::replace(file, "model = \"a\"\n");
    click(&window, "Connect Codex");
    EXPECT_TRUE(comesToShow(&window, note + " The file is backed up before its first change."));
    EXPECT_TRUE(find<TextEditor>(&window, "Differences")->toPlainText().contains("+ [mcp_servers.parvalo]"));
    click(&window, "Cancel");
    EXPECT_EQ(Files::read(file), "model = \"a\"\n");

    click(&window, "Connect Codex");
    // The file changes after the differences were shown. The first Connect must therefore write
    // nothing, and the second one writes, keeping to the new contents.
    Files::replace(file, "model = \"b\"\n");
    click(&window, "Connect");
    EXPECT_EQ(Files::read(file), "model = \"b\"\n");
    click(&window, "Connect");
    EXPECT_TRUE(Files::readText(file).contains(Resources::executable()));

    click(&window, "Disconnect Codex");
    click(&window, "Disconnect");
    // Disconnecting gives back the exact bytes from before, with no blank line left over.
    EXPECT_EQ(Files::read(file), "model = \"b\"\n");
    EXPECT_TRUE(comesToShow(&window, "Connect Codex"));
}

} // namespace
} // namespace parvalo
