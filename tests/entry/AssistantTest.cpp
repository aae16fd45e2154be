/*
 * Checks how the settings of AI assistants are read and changed so that they start this program.
 * Most tests work on text: edited() adds the entry when given true and removes it when given
 * false, and status() is asked about the text before or after. Finding and writing the files is
 * tried in a scratch folder that serves as the home folder.
 */
#include "support/Support.h"

#include "entry/Assistant.h"
#include "platform/base/Json.h"

#include <QFile>

namespace parvalo {
namespace {

using Status = Assistant::Status;

// The path is full of characters that mean something to a shell, to JSON or to TOML: an
// exclamation mark, quotes, a dollar sign, backticks and a backslash.
const QString program = R"(/opt!x/"odd" $HOME/`a`\b/parvalo)";
const Assistant claude = Assistant::claudeDesktop;
const Assistant codex = Assistant::codex;

TEST(Assistant, ChangesOnlyOurEntryInJson)
{
    // An entry named "fennick" counts as ours: it makes the status outdated, and connecting
    // removes it. The one named "other" must stay.
    const QString before = R"({"zoom": 1.10, "mcpServers": {"other": {"command": "/x"}, "fennick": {}}})";
    EXPECT_EQ(claude.status(before, program).kind, Status::outdated);
    const QString connected = claude.edited(before, program, true);
    EXPECT_EQ(claude.status(connected, program).kind, Status::connected);
    EXPECT_EQ(claude.status(connected, "/moved").kind, Status::outdated);
    // The number is still 1.10 and not 1.1, so values that aren't ours keep the digits they were
    // written with.
    EXPECT_EQ(Json::parse(claude.edited(connected, program, false)).text(),
              R"({"mcpServers":{"other":{"command":"/x"}},"zoom":1.10})");
}

TEST(Assistant, StartsAJsonFileThatIsMissingOrBlank)
{
    const QString entry = R"({"mcpServers":{"parvalo":{"args":["--mcp"],"command":%1}}})";
    const struct {
        std::optional<QString> text;
        Status::Kind status;
    } cases[] = {{std::nullopt, Status::notConnected}, {"", Status::notConnected}, {" \n\t", Status::unreadable}};
    // Text with nothing but white space has the status unreadable, yet edited() starts it afresh,
    // just as it does with a missing or empty file.
    for (const auto& [text, status] : cases) {
        EXPECT_EQ(claude.status(text, program).kind, status);
        const QString connected = claude.edited(text, program, true);
        EXPECT_TRUE(connected.endsWith("}\n"));
        EXPECT_EQ(Json::parse(connected), Json::parse(entry.arg(Json(program).text())));
        EXPECT_EQ(Json::parse(claude.edited(connected, program, false)).text(), R"({"mcpServers":{}})");
    }
}

TEST(Assistant, LeavesAloneWhatItCannotRead)
{
    // The first text breaks off, the second isn't an object, and in the third the servers are a
    // list where an object is needed.
    for (const QString text : {"{\"a\": 1,", "[]", R"({"mcpServers": ["mine"]})"}) {
        EXPECT_EQ(claude.status(text, program).kind, Status::unreadable);
        EXPECT_EQ(problemOf([&] { claude.edited(text, program, true); }),
                  "Claude Desktop's settings file isn't valid JSON, so it's left alone. Use Copy setup instead.");
    }
    const Scratch home;
    EXPECT_EQ(codex.statusIn(home.path(), program).kind, Status::notConnected);
    // The byte E9 followed by a quote isn't valid UTF-8, so the file can't be read as text.
    home.write(".codex/config.toml", "name = \"caf\xE9\"");
    EXPECT_EQ(codex.statusIn(home.path(), program).kind, Status::unreadable);
}

TEST(Assistant, KeepsOtherTablesAndTheirCommentsInToml)
{
    const QString others = "# About the next one\n[mcp_servers.parvalo2]\ncommand = \"x\"\n";
    // Our table has a quoted name here and a table below it, and both go, as does "fennick". The
    // table "parvalo2" only begins with our name, so it stays together with its comment.
    const QString before =
        "model = 1\n[mcp_servers.\"parvalo\"]\ncommand = \"/old\"\n[mcp_servers.parvalo.env]\nA = 1\n\n" + others
        + "[mcp_servers.fennick]\n\n\n";
    const QString connected = codex.edited(before, program, true);
    EXPECT_EQ(connected, "model = 1\n\n" + others + "\n[mcp_servers.parvalo]\n"
                             + R"(command = "/opt!x/\"odd\" $HOME/`a`\\b/parvalo")" + "\nargs = [\"--mcp\"]\n");
    EXPECT_EQ(codex.status(before, program).kind, Status::outdated);
    EXPECT_EQ(codex.status(connected, program).kind, Status::connected);
    // Removing the entry also removes the blank line that was put before it, so the text is what
    // it was without our tables.
    EXPECT_EQ(codex.edited(connected, program, false), "model = 1\n\n" + others);
}

TEST(Assistant, TheManualSetUpSurvivesAnOddPath)
{
    EXPECT_EQ(claude.status(Assistant(Assistant::cursor).manual(program), program).kind, Status::connected);
    const QString command = Assistant(Assistant::claudeCode).manual(program);
    // This function takes the place of the real command and prints its fifth argument, which has
    // to be the path unchanged. Scripts run with history expansion off, so it is switched on;
    // otherwise an unprotected "!x" would go unnoticed.
    const QString shell = "set -H -o history\nclaude() { printf %s \"$5\"; }\n"; // As in a terminal.
    const Scratch scratch;
    EXPECT_EQ(runProgram("bash", {scratch.write("pasted", (shell + command).toUtf8())}).output, program.toUtf8());
}

TEST(Assistant, WritingKeepsTheLinkAndTheModeAndBacksUpOnce)
{
    const Scratch home;
    const QString real = home.write("dotfiles/config", "first");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    home.folder(".codex");
    const QString file = *codex.file(home.path());
    // The settings file is a relative link to a file kept elsewhere. Replacing the link with a
    // plain file would cut that connection.
    QFile::link("../dotfiles/config", file);

    Assistant::apply("second", file);
    Assistant::apply("third", file);
    EXPECT_EQ(Files::info(file).type, Files::Info::Type::link);
    EXPECT_EQ(Files::read(real), "third");
    EXPECT_EQ(Files::info(real).permissions, 0640);
    // The backup has the text from before the first change. The second apply() must not replace it
    // with "second".
    EXPECT_EQ(Files::read(file + ".before-fennick"), "first");
    // Nothing else may be left beside the real file, be it a temporary file or the backup, which
    // belongs next to the link.
    EXPECT_EQ(contentsOf(home.file("dotfiles")), QStringList{"config"});
}

} // namespace
} // namespace parvalo
