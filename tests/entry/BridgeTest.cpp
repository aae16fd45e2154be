/*
 * Tests the server through which an assistant uses the application, both by direct calls to Bridge
 * and as a separate process that gets JSON-RPC messages line by line. The tests cover the replies,
 * what the tools refuse, and that a call stops when its client has gone. The last ones follow a
 * workflow draft from the assistant through a link to the editor. Bridge::client and
 * Bridge::deliver are shared by the whole process, so what one test sets is still there for the
 * next.
 */
#include "support/Support.h"

#include "entry/Bridge.h"
#include "model/OpCases.h"
#include "platform/base/Settings.h"

#include <QDeadlineTimer>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace parvalo {
namespace {

/// Would take ages, and on its own stops only at the server's limit of half a minute.
const QString runawayRegex =
    uR"({"text":")"_s + QString(40, u'a') + uR"(!","steps":[{"op":"Regex filter","value":"(a+)+$"}]})"_s;

// Gives refusals and answers the same form, so that a table of cases can hold both: a Problem
// comes back as "! " and its message. Other exceptions pass through.
QString called(const QString& tool, const QString& arguments)
{
    try {
        return Bridge::call(tool, Json::parse(arguments));
    } catch (const Problem& problem) {
        return "! " + problem.errorDescription;
    }
}

TEST(Bridge, TheProgramHoldsAConversationAndOutlivesGarbage)
{
    // The empty line, the list, the stray byte, the 200,000 open brackets and the ping padded to
    // over 9 MB each get a parse error, five in all. The ping is well-formed, so it is its size
    // that is refused. The notification has no ID and gets no reply.
    const QByteArrayList lines{
        R"({"id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18"}})",
        R"({"method":"notifications/initialized"})",
        "",
        "[{}]",
        "\xFF",
        QByteArray(200'000, '['),
        R"({"id":1,"method":"ping","pad":")" + QByteArray(9 << 20, 'x') + "\"}",
        R"({"id":null,"method":"resources/list"})",
        R"({"id":"a","method":"tools/call","params":{"name":"nothing"}})",
        R"({"id":12345678901234567890,"method":"tools/call","params":{"name":"transform_text",)"
        R"("arguments":{"preset":"Uppercase","text":"é\n"}}})",
    };
    // join() puts no line break after the last message, so the end of the input has to complete
    // it.
    const ProgramResult server = runProgram(parvaloProgram(), {"--mcp"}, lines.join('\n'));

    const QByteArray parseError = R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error"}})";
    // The large ID fits neither a signed 64-bit integer nor a double exactly, so it must be
    // carried through as written. An ID of null is still answered, unlike a missing one. The empty
    // item at the end comes from the line break after the last reply.
    const QByteArrayList replies{
        R"({"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2025-06-18",)"
        R"("serverInfo":{"name":"Parvalo","version":"0.5"},"capabilities":{"tools":{}}}})",
        parseError,
        parseError,
        parseError,
        parseError,
        parseError,
        R"({"jsonrpc":"2.0","id":null,"error":{"code":-32601,"message":"Unknown method"}})",
        R"({"jsonrpc":"2.0","id":"a","result":{"content":[{"type":"text","text":"Unknown tool."}],"isError":true}})",
        R"({"jsonrpc":"2.0","id":12345678901234567890,"result":{"content":[{"type":"text","text":"É\n"}]}})",
        "",
    };
    EXPECT_EQ(server.output.split('\n'), replies);
    EXPECT_EQ(server.errors, "");
    EXPECT_EQ(server.status, 0);
}

TEST(Bridge, TheProgramOpensTheApplicationWithNoModuleBesideIt)
{
    const Scratch scratch;
    // The copy stands alone in a new folder, so the program can't find anything next to it.
    const QString program = Path::join(scratch.folder("bin"), "parvalo");
    Files::copy(parvaloProgram(), program);
    const QByteArray call = R"({"id":2,"method":"tools/call","params":{"name":"open_in_app",)"
                            R"("arguments":{"title":"T","job":"Images","steps":[{"op":"PNG"}]}}})";

    // Without either display variable no window can open. The reply then shows that the call got
    // as far as trying and that the server survived the failure.
    const ProgramResult server =
        runProgram("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", program, "--mcp"}, call + '\n');
    EXPECT_EQ(server.output, R"({"jsonrpc":"2.0","id":2,"result":{"content":[{"type":"text",)"
                             R"("text":"Parvalo could not be opened on this Mac."}],"isError":true}})"
                             "\n");
    EXPECT_EQ(server.errors, "");
}

// Whoever receives one must wait for the process with endOf(), and pass `output` to answers()
// unless it is -1.
struct Server {
    pid_t process = 0;
    // Stays -1 when the client has quit, because that end of the pipe is closed already.
    int output = -1; ///< Until the server ends.
};

/// Starts the server on two pipes, hands it the lines and closes its input, as a client does when it is done. One
/// that quits closes the other end too; otherwise what the server answers is read once it has ended.
Server startAndHangUp(const QByteArray& lines, bool quits)
{
    int input[2];
    int output[2];
    // The flag keeps the pipes' own descriptors out of the server. If it inherited the writing end
    // of its input, it would never see that input end. The copies made for standard input and
    // output below don't have the flag.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
        throw Problem(u"No pipes."_s);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The argument list points into this array, so it has to live until the process is started.
    const QByteArray program = parvaloProgram().toUtf8();
    // The argument list takes pointers to writable characters, which a string literal can't
    // provide.
    char mcp[] = "--mcp";
    char* const arguments[] = {const_cast<char*>(program.data()), mcp, nullptr};
    Server server;
    // The result is the error number itself, with 0 for success; errno isn't the place to look.
    const int failure = ::posix_spawn(&server.process, program.data(), &actions, nullptr, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // The server's ends were closed in this process just before. An open writing end here would
    // keep answers() waiting for ever.
    if (failure == 0)
        ::write(input[1], lines.data(), lines.size());
    ::close(input[1]);
    // Once the reading end is closed, the server's next answer meets a broken pipe, as when the
    // client's process has died.
    if (quits || failure != 0)
        ::close(output[0]);
    else
        server.output = output[0];
    // Thrown only now, when the ends of both pipes are closed, so a failed start leaves no
    // descriptor open.
    if (failure != 0)
        throw Problem(u"The server couldn’t be started."_s);
    return server;
}

// Reads up to the end of the stream, which comes when the server no longer holds its end, and
// closes the descriptor. A read that a signal interrupts is repeated.
QByteArray answers(int output)
{
    QByteArray all;
    char buffer[4096];
    for (ssize_t size; (size = TEMP_FAILURE_RETRY(::read(output, buffer, sizeof buffer))) > 0;)
        all.append(buffer, size);
    ::close(output);
    return all;
}

/// The wait status, or nothing when the process is still running after that long; then it is killed.
std::optional<int> endOf(pid_t process, std::chrono::seconds patience)
{
    // Looks every 10 ms, so a process that ends early doesn't cost the full wait.
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); std::this_thread::sleep_for(10ms)) {
        int status = 0;
        // With WNOHANG the call returns 0 while the process is running. Only its own ID means that
        // it has ended and that `status` is filled in.
        if (::waitpid(process, &status, WNOHANG) == process)
            return status;
    }
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
    // The process has been killed and waited for by now, so none is left behind for the next case.
    return {};
}

TEST(Bridge, ACallNeverOutlivesItsClient)
{
    EXPECT_TRUE(stopsWhenCancelled([] { Bridge::call("transform_text", Json::parse(runawayRegex)); }, 50ms));

    const QByteArray runaway = R"({"id":1,"method":"tools/call","params":{"name":"transform_text","arguments":)"
                               + runawayRegex.toUtf8() + "}}\n";
    const QByteArray ping = R"({"id":2,"method":"ping"})";
    const QByteArray cancelled = R"({"jsonrpc":"2.0","id":1,"result":{"content":[{"type":"text",)"
                                 R"("text":"The operation was cancelled."}],"isError":true}})";
    // Each case has the lines to send, whether the client quits, and the expected answer. When it
    // quits nobody can read, so that answer is empty and isn't compared.
    const std::tuple<QByteArray, bool, QByteArray> cases[] = {
        {runaway + ping + '\n', true, {}},
        // Ending the input is how a client says that it is done, and it may still read.
        {runaway, false, cancelled + '\n'},
    };
    for (const auto& [lines, quits, expected] : cases) {
        const Server server = startAndHangUp(lines, quits);
        // Well before the server's own limit would have stopped the call.
        const auto status = endOf(server.process, 20s);
        ASSERT_TRUE(status) << "still running";
        // A server that let the broken pipe's signal end it would fail here: it has to notice that
        // the client is gone and exit by itself.
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0);
        if (!quits) {
            EXPECT_EQ(answers(server.output), expected);
        }
    }
}

TEST(Bridge, InitializeNamesTheAssistantAndAgreesOnAVersion)
{
    // A version that the server knows is agreed to, while a missing, later or malformed one gets
    // 2025-11-25. Known clients get their usual name, unknown ones keep their own, and without a
    // usable name it is "your assistant".
    const std::tuple<QString, QString, QString> cases[] = {
        {R"("clientInfo":{"name":"claude-ai"},"protocolVersion":"2024-11-05")", "Claude", "2024-11-05"},
        {R"("clientInfo":{"name":"Visual Studio Code"},"protocolVersion":"2025-03-26")", "VS Code", "2025-03-26"},
        {R"("clientInfo":{"name":"vscode-insiders"})", "VS Code", "2025-11-25"},
        {R"("clientInfo":{"name":"gemini-antigravity"},"protocolVersion":"2026-01-01")", "Antigravity", "2025-11-25"},
        {R"("clientInfo":{"name":"Zed"},"protocolVersion":7)", "Zed", "2025-11-25"},
        {R"("clientInfo":{"name":5})", "your assistant", "2025-11-25"},
        {R"("clientInfo":"Cursor")", "your assistant", "2025-11-25"},
    };
    for (const auto& [params, client, version] : cases) {
        const auto reply = Bridge::respond(Json::parse(R"({"id":1,"method":"initialize","params":{)" + params + "}}"));
        EXPECT_EQ((*reply)[u"result"][u"protocolVersion"].string(), version) << params;
        EXPECT_EQ(Bridge::client, client) << params;
    }
    // Puts back the name that stands for an unnamed client, as the value outlives this test.
    Bridge::client = "your assistant";
}

TEST(Bridge, ToolsRefuseWhatTheyMustNotDo)
{
    const QString textOnly = "! transform_text runs text and CSV workflows only. Use open_in_app for files.";
    // Operation names depend on case: "resize" is unknown, while "Summarise" before it draws no
    // complaint from create_workflow and is refused by transform_text. The long text has 1 +
    // 524,288 × 2 = 1,048,577 bytes in UTF-8, one more than 1 MB, though only about half as many
    // characters.
    const std::tuple<QString, QString, QString> cases[] = {
        {"create_workflow", R"({"title":"T","job":"Pictures","steps":[]})", "! Check title, job and steps."},
        {"create_workflow", R"({"title":"T","job":"Images","steps":[]})",
         "! Choose between 1 and 32 steps with distinct IDs."},
        {"create_workflow", R"({"title":"T","job":"Images","steps":[{"op":"Resize"}]})", "! Supply number for Resize"},
        {"create_workflow", R"({"title":"T","job":"Text","steps":[{"op":"Summarise"},{"op":"resize"}]})",
         "! Unknown operation resize. Call list_tools for exact names."},
        {"open_in_app", R"({"title":"T","job":"Images","steps":[{"op":"PNG"}]})",
         "! Parvalo could not be opened on this Mac."},
        {"transform_text", R"({"text":"a","steps":[{"op":"Summarise"}]})",
         "! Summarise is an AI step, which only the person can add in the app. Leave it out and mention it."},
        {"transform_text", R"({"text":"a","preset":"Summarise text"})",
         "! AI workflows run only when the person starts them in the app."},
        {"transform_text", R"({"text":"a","preset":"Web images"})", textOnly},
        {"transform_text", R"({"text":"a\n1","job":"CSV","steps":[{"op":"SQLite database"}]})", textOnly},
        {"transform_text", R"({"text":"","preset":"Uppercase"})", "! Paste or type some text first."},
        {"transform_text", R"({"preset":"Uppercase","text":"a)" + QString(512 * 1024, u'é') + "\"}",
         "! Send up to 1 MB of text."},
        {"get_preset", R"({"name":"web images"})", "! Unknown preset."},
    };
    for (const auto& [tool, arguments, result] : cases)
        EXPECT_EQ(called(tool, arguments), result);
}

TEST(Bridge, EveryListedToolAnswersACall)
{
    const Json tools = Bridge::tools();
    QStringList names;
    for (const Json& tool : tools.items()) {
        const QString name = tool[u"name"].string().value_or(QString());
        names.append(name);
        // Without arguments a tool may well refuse, but not as unknown: that would mean it is
        // listed and can't be called.
        EXPECT_NE(called(name, "{}"), "! Unknown tool.") << qPrintable(name);
    }
    // The order matters to DescribesWhatThereIs, which picks open_in_app by its position, 2.
    EXPECT_EQ(names, (QStringList{"list_tools", "create_workflow", "open_in_app", "transform_text", "list_favourites",
                                  "get_preset"}));
}

TEST(Bridge, DescribesWhatThereIs)
{
    // The answer must read back as an equal recipe, so an assistant can take a preset as its
    // model.
    EXPECT_EQ(Recipe::fromJson(Json::parse(called("get_preset", R"({"name":"Web images"})"))),
              readyMade(u"Web images"));
    EXPECT_TRUE(
        called("list_tools", "{}").startsWith("Images — Remove background, Read image text, Resize (number, px), "));
    EXPECT_TRUE(called("list_tools", "{}").endsWith(", " + Recipe::defaults().last().title));
    // What a step that takes no number came with would otherwise be its number once the operation takes one.
    const QString change = numberless(Job::image, Op::Group::change).rawValue();
    const QString output = numberless(Job::image, Op::Group::output).rawValue();
    // One pipeline gives no number and the other gives 5 and 7 to steps that take none. Both must
    // end up with the same placeholder, Step::unusedNumber.
    for (const QString& steps :
         {uR"({"op":"%1"})"_s.arg(output), uR"({"op":"%1","number":5},{"op":"%2","number":7})"_s.arg(change, output)}) {
        const Json made =
            Json::parse(called("create_workflow", R"({"title":"T","job":"Images","steps":[)" + steps + "]}"));
        ASSERT_TRUE(made.isObject()) << steps;
        for (const Json& step : made[u"pipeline"].items())
            EXPECT_EQ(step[u"number"].integer(), Step::unusedNumber) << steps;
    }
    // The preset wins when steps are given as well; with the steps the answer would be "b".
    EXPECT_EQ(called("transform_text", R"({"text":"b","preset":"Uppercase","steps":[{"op":"Lowercase"}]})"), "B");
    // This is 524,288 × 2 = 1,048,576 bytes in UTF-8, exactly the limit, so it is still accepted.
    const QString megabyte = QString(512 * 1024, u'é');
    EXPECT_EQ(called("transform_text", R"({"preset":"Uppercase","text":")" + megabyte + "\"}"), megabyte.toUpper());
    // The schema must offer as many operation names as there are operations, so a new one can't be
    // left out of it.
    EXPECT_EQ(Bridge::tools()
                  .items()[2][u"inputSchema"][u"properties"][u"steps"][u"items"][u"properties"][u"op"][u"enum"]
                  .items()
                  .size(),
              Op::count);
    EXPECT_EQ(called("list_favourites", "{}"), "No favourites yet.");
    Settings::pins.save(R"(["tool:Regex tester", "screen:signPDF", "Web images"])");
    // The favourites come out here in the opposite order to the saved one. A tool's prefix turns
    // into "(tool)", while the screen keeps its own.
    EXPECT_EQ(called("list_favourites", "{}"), "Web images\nscreen:signPDF\nRegex tester (tool)");
}

TEST(DraftLink, CarriesAWorkflowFromTheAssistantToTheEditor)
{
    QString link;
    // Catches the link instead of opening the application, and reports success because the link
    // isn't empty. The previous function is kept to be put back, since this one refers to a local
    // variable.
    const auto refusing =
        std::exchange(Bridge::deliver, [&](const QString& delivered) { return !(link = delivered).isEmpty(); });
    Bridge::respond(
        Json::parse(uR"({"id":1,"method":"initialize","params":{"clientInfo":{"name":"Cursor for CODEX"}}})"));
    // The start has 16 characters, several of them special in a link. With 184 flags that makes
    // 200 characters as a reader counts them, though a flag takes four UTF-16 units. The word
    // "cut" that is added in the call goes beyond that and is dropped.
    const QString note = "a&b=c #1 +50%25 " + QString("🇫🇷").repeated(184);
    EXPECT_EQ(
        called("open_in_app", R"({"title":"Mine?>","job":"Images","steps":[{"op":"PNG"}],"note":")" + note + "cut\"}"),
        "Opened “Mine?>” in Parvalo for the user to review: PNG. Nothing has run. The user adds files and presses Run.");
    // Has to happen before `link` goes out of scope, or a later delivery would write to a variable
    // that is gone.
    Bridge::deliver = refusing;

    const Bridge::Draft draft = Bridge::draft(link);
    EXPECT_EQ(draft.recipe.title, "Mine?>");
    // The client called itself "Cursor for CODEX", so the name is found whatever its case, and
    // Codex takes precedence over Cursor.
    EXPECT_EQ(draft.from, "Codex");
    EXPECT_EQ(draft.note, note);
    // Reading the same link twice gives two recipes with different IDs, so the drafts aren't taken
    // for one workflow.
    EXPECT_NE(Bridge::draft(link).recipe.id, draft.recipe.id);
    // Cutting at the first "&" leaves the recipe alone, without sender or note. Such a link still
    // opens, also with the scheme "fennick", and the sender becomes "your assistant".
    EXPECT_EQ(Bridge::draft(link.section('&', 0, 0).replace("parvalo:", "fennick:")).from, "your assistant");
}

TEST(DraftLink, DamagedLinksGetAMessage)
{
    const QString good = Bridge::link(readyMade(u"Web images"), {}, {});
    const QString notADraft = "This link isn't a workflow draft.";
    const QString damaged = "The draft in this link is damaged.";
    // The first three fail on the form of the link: the exact word "draft", the scheme, and a
    // parameter given twice. The next three fail on their data. The last two get past both and
    // fail on the recipe inside.
    const std::pair<QString, QString> cases[] = {
        {QString(good).replace("//draft", "//Draft"), notADraft},
        {QString(good).replace("parvalo:", "https:"), notADraft},
        {"parvalo://draft?r&r=e30", notADraft},
        {"parvalo://draft?r=e3*0", damaged},
        {"parvalo://draft?r=e", damaged},
        {"parvalo://draft?r=" + QString(199'997, u'A'), damaged},
        {"parvalo://draft?r=e30=", "The data couldn’t be read because “version” is missing."},
        {Bridge::link(Recipe("Empty", Job::text), {}, {}), "Choose between 1 and 32 steps with distinct IDs."},
    };
    // A failure shows only the first 40 characters, because one of the links is about 200,000
    // long.
    for (const auto& [link, message] : cases)
        EXPECT_EQ(problemOf([&] { Bridge::draft(link); }), message) << link.left(40);
}

} // namespace
} // namespace parvalo
