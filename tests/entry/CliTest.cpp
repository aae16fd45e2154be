/*
 * Checks the command line at two levels. The cli() helper calls Cli::run in this process and
 * collects the lines it hands back, which suits matching, messages and escapes. Tests about
 * signals, exit codes, output streams, file size limits and loadable modules start the built
 * program instead, some of them as a copy with chosen modules beside it. Across both, status 0
 * stands for success, 1 for a run that failed and 2 for input that was wrong. Saved workflows live
 * in Settings, which outlasts a cli() call, so the tests that list them save what they need first.
 */
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/Support.h"

#include "entry/Cli.h"
#include "model/OpCases.h"
#include "platform/base/Settings.h"

#include <QDir>
#include <QProcess>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace parvalo {
namespace {

// One entry is one call of a callback, so a message with line breaks in it stays a single entry.
// The order between a line in said and a line in failed isn't kept.
struct Outcome {
    int status;
    QStringList said;
    QStringList failed;
};

// The arguments start with the command, without the program's name. Both callbacks write into the
// local outcome by reference, so they may only be called until Cli::run returns.
Outcome cli(const QStringList& arguments)
{
    Outcome outcome;
    outcome.status = Cli::run(
        arguments, [&](const QString& line) { outcome.said.append(line); },
        [&](const QString& line) { outcome.failed.append(line); });
    return outcome;
}

TEST(Cli, FindsAWorkflowByTheFirstTestThatMatches)
{
    // The titles overlap on purpose, so that each name below would find several workflows or the
    // wrong one if the tests ran in another order.
    QList<Recipe> known;
    for (const QString title : {"Tidy", "Tidy list", "Tidy table", "Untidy lists", "Sort names"})
        known.append(Recipe(title, Job::text));
    // “TIDY” is a whole title and wins over the longer ones that start with it. “tidy l” starts
    // “Tidy list”, which beats “Untidy lists”, where it's only inside. “ntid” is found inside a
    // title, and “na so” by the starts of words in any order.
    const std::pair<QString, QString> found[] = {
        {"TIDY", "Tidy"}, {"tidy l", "Tidy list"}, {"ntid", "Untidy lists"}, {"na so", "Sort names"}};
    for (const auto& [name, title] : found)
        EXPECT_EQ(Cli::find(name, known).title, title);

    // The trailing space counts: “Tidy” itself no longer matches, two titles start with the text,
    // and “Untidy lists”, which merely contains it, isn't named because an earlier test already
    // matched.
    EXPECT_EQ(problemOf([&] { Cli::find("Tidy ", known); }), "“Tidy ” matches 2 workflows: Tidy list, Tidy table");
    EXPECT_EQ(problemOf([&] { Cli::find("zip", known); }), "No workflow called “zip”. Try `parvalo list`.");
    EXPECT_TRUE(problemOf([] { Cli::find("", Recipe::defaults()); }).endsWith("Batch rename, Tidy a list…"));
}

TEST(Cli, ListsSavedWorkflowsFirstAndInPlaceOfReadyMadeOnes)
{
    // The title differs from the ready-made “Web images” in case alone, so it takes that one's
    // place: the count stays that of the defaults, and the saved one comes first.
    Settings::recipes.save(Recipe::encode({Recipe("web IMAGES", Job::image, {Op::png})}));
    const Outcome listed = cli({"list"});
    EXPECT_EQ(listed.said.size(), Recipe::defaults().size());
    EXPECT_EQ(listed.said.first(), "web IMAGES  —  PNG");

    // Data that can't be read leaves the ready-made workflows in the list, so the first line is
    // the default again.
    Settings::recipes.save("damaged");
    EXPECT_EQ(cli({"list"}).said.first(), "Web images  —  Resize · 1600 px → JPEG · 85 %");
}

TEST(Cli, ListsTheSavedWorkflowsThatStillWorkAndNamesTheOthers)
{
    const Recipe kept("Kept", Job::image, {Op::png});
    Recipe broken("Broken", Job::image);
    // A resize to 0 can be encoded but doesn't pass validate(), whose own message is then the
    // expected reason.
    broken.pipeline = {Step(Op::resize, 0)};
    // Only “Gone” has a JPEG step, so the replacement further down spoils that workflow and leaves
    // “Kept” readable. This copy is changed in place, which is why it isn't const.
    QByteArray retired = Recipe::encode({kept, Recipe("Gone", Job::image, {Op::jpeg})});
    const std::pair<QByteArray, QString> cases[] = {
        {Recipe::encode({kept, broken}), "“Broken”: " + problemOf([&] { broken.validate(); })},
        {retired.replace(R"("op":"JPEG")", R"("op":"Retired step")"),
         "“Gone”: The data couldn’t be read because “Retired step” isn’t a valid “op”."},
    };
    for (const auto& [stored, reason] : cases) {
        Settings::recipes.save(stored);
        const Outcome listed = cli({"list"});
        EXPECT_EQ(listed.status, 0);
        EXPECT_EQ(listed.said.first(), "Kept  —  PNG");
        // One more than the defaults: “Kept” shares its title with none of them, and the workflow
        // left out adds no line here, only one in failed.
        EXPECT_EQ(listed.said.size(), Recipe::defaults().size() + 1);
        EXPECT_EQ(listed.failed, QStringList{"Left out, since it no longer works: " + reason});
    }

    Settings::recipes.save("damaged");
    const QStringList unread = cli({"list"}).failed;
    ASSERT_EQ(unread.size(), 1);
    EXPECT_TRUE(unread.first().startsWith("The saved workflows can’t be read: "));
    // Takes the damaged data away again, so that tests running later in this process don't meet
    // it.
    Settings::recipes.remove();
}

TEST(Cli, ListsControlCharactersInTitlesAsEscapes)
{
    const std::pair<QString, QString> cases[] = {
        {u"Two\nlines"_s, u"Two\\nlines"_s},
        {u"\x1B[31mRed\x1B[0m"_s, u"\\e[31mRed\\e[0m"_s},
        {u"Bell\a\r\t"_s, u"Bell\\a\\r\\t"_s},
        {u"Nul\x01\x7F"_s, u"Nul\\x01\\x7F"_s},
        {u"Next\u0085line \\n café"_s, u"Next\\u0085line \\n café"_s},
        {u"photo\u202Egpj.exe"_s, u"photo\\u202Egpj.exe"_s},
        {u"One\u2028line\u200B 👩\u200D👧"_s, u"One\\u2028line\\u200B 👩\u200D👧"_s},
    };
    for (const auto& [title, shown] : cases) {
        Settings::recipes.save(Recipe::encode({Recipe(title, Job::image, {Op::png})}));
        EXPECT_EQ(cli({"list"}).said.first(), shown + u"  —  PNG"_s);
    }
}

// A saved title that an assistant drafted reaches the terminal in what a run says too.
TEST(Cli, NamesTitlesWithTheirControlCharactersEscapedWhenRunning)
{
    const Scratch scratch;
    const QString notes = scratch.write("notes.txt", "a");
    const QString picture = scratch.write("photo.png", "not really");
    // The second title is this one with a “2” added, so “Qz” starts both, while the full title
    // still finds the first because a whole match goes before a longer title.
    const QString title = u"Qz\x1B[31m\n\a"_s;
    Settings::recipes.save(
        Recipe::encode({Recipe(title, Job::text, {Op::upper}), Recipe(title + "2", Job::text, {Op::upper})}));

    EXPECT_EQ(cli({"run", "Qz", notes}).failed, QStringList{"“Qz” matches 2 workflows: Qz\\e[31m\\n\\a, "
                                                            "Qz\\e[31m\\n\\a2"});
    // The name is compared with its raw control characters; they are escaped only in the message.
    EXPECT_EQ(cli({"run", title + "2", picture}).failed,
              QStringList{"None of these files work with Qz\\e[31m\\n\\a2 (Text)."});
    const QString out = scratch.folder("out");
    EXPECT_EQ(cli({"run", title, notes, picture, "--out", out}).failed.first(),
              "Skipping 1 file(s) that don't work with Qz\\e[31m\\n\\a.");

    // The notes are given three times, which makes two duplicates. The picture is counted apart,
    // as a file of the wrong kind, and the line on duplicates comes first. Progress lines follow,
    // hence the look at the first two only.
    const QStringList failed = cli({"run", title, notes, notes, picture, notes, "--out", out}).failed;
    EXPECT_EQ(failed.mid(0, 2), (QStringList{"Skipping 2 duplicate file(s).",
                                             "Skipping 1 file(s) that don't work with Qz\\e[31m\\n\\a."}));
}

TEST(Cli, ShowsFileNamesInProgressAndMessagesWithTheirControlCharactersEscaped)
{
    const Scratch scratch;
    // The name holds sequences that would set a terminal's title and clear its screen, and a
    // character that turns the reading direction. In the progress line each has to arrive as
    // visible text.
    const QString evil = scratch.write(u"evil\x1B]0;PWNED\a\x1B[2J\u202E.txt"_s, "a");
    // The byte E9 is “é” in Latin-1 but an unfinished sequence in UTF-8, so the run fails and the
    // message names the file twice, both times escaped.
    const QString latin = scratch.write(u"bad\x1B[31m.txt"_s, "caf\xE9");
    const Outcome outcome = cli({"run", "Tidy a list", evil, "--out", scratch.folder("out")});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.failed.first(), u"1/1 evil\\e]0;PWNED\\a\\e[2J\\u202E.txt"_s);
    EXPECT_EQ(cli({"run", "Tidy a list", latin, "--out", scratch.folder("out")}).failed.last(),
              "bad\\e[31m.txt — “bad\\e[31m.txt” couldn’t be opened because it isn’t UTF-8 text.");
}

TEST(Cli, WrongInputGetsAMessageAndStatusTwo)
{
    const Scratch scratch;
    const QString text = scratch.write("a.txt");
    // The relative part of “x/../gone” is resolved before the message is made. Where --out comes
    // twice, the first one takes its folder and the second is read as a file name, looked up in
    // the current folder. An empty folder name counts as none.
    const std::pair<QStringList, QString> cases[] = {
        {{"walk"}, "Unknown command “walk”.\n" + Cli::usage()},
        {{"run", "Web images"}, Cli::usage()},
        {{"run", "Web images", text, "--out"}, "--out needs a folder."},
        {{"run", "Web images", text, "--out", ""}, "--out needs a folder."},
        {{"run", "Nothing", scratch.file("x/../gone")}, "Not found: " + scratch.file("gone")},
        {{"run", "--out", scratch.file("a"), "Web images", text, "--out", scratch.file("b")},
         "Not found: " + Path::join(QDir::currentPath(), "--out")},
        {{"run", "Web images", text}, "None of these files work with Web images (Images)."},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = cli(arguments);
        EXPECT_EQ(outcome.status, 2);
        // Exactly one message and nothing in said: the input is refused before any progress is
        // reported. The usage text follows an unknown command within the same entry.
        EXPECT_EQ(outcome.failed, QStringList{message});
        EXPECT_EQ(outcome.said, QStringList());
    }
    // The input is well formed here, but a folder can't be made below a plain file, so this is a
    // failed run with status 1 and not wrong input.
    EXPECT_EQ(cli({"run", "File checksums", text, "--out", text + "/below"}).status, 1);
}

TEST(Cli, TheProgramSkipsAFileWhoseNameIsNotText)
{
    const Scratch scratch;
    scratch.write("good.txt");
    scratch.write(Path::fromNative("caf\xE9.txt"));
    // Only a shell can hand over a name in Latin-1.
    const QString command = R"(exec "$0" run "Tidy a list" "$1/caf$(printf '\351').txt" "$1/good.txt" --out "$1/out")";
    // After -c and the command, the shell takes the next argument as $0, the program, and the one
    // after as $1, the folder. Since exec replaces the shell, the status is the program's own.
    // Octal 351 is the byte E9.
    const ProgramResult result = runProgram("/bin/sh", {"-c", command, parvaloProgram(), scratch.path()});
    EXPECT_EQ(result.status, 0);
    // The skipped file isn't in the total, so the good one is 1/1.
    EXPECT_EQ(result.errors, "Skipping 1 file(s) that don't work with Tidy a list.\n1/1 good.txt\n1/1 Finalising\n");
    // Standard output gives the path of the results folder, and the filter keeps the entries
    // inside a folder, so good.txt has to be the only file there.
    EXPECT_EQ(contentsOf(scratch.file("out")).filter("/"),
              QStringList{Path::name(result.output.trimmed()) + "/good.txt"});
}

TEST(Cli, AFailedRunTakesBackTheFoldersItMade)
{
    const Scratch scratch;
    const QString latin = scratch.write("latin.txt", "caf\xE9");
    scratch.write("kept/file");
    // One folder to make, several nested ones, and one inside a folder that was there before. The
    // last shows that clearing up stops at “kept”, which has a file of its own.
    for (const QString out : {"new", "new/deeper/still", "kept/new"}) {
        const Outcome outcome = cli({"run", "Tidy a list", latin, "--out", scratch.file(out)});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.failed.last(), "latin.txt — “latin.txt” couldn’t be opened because it isn’t UTF-8 text.");
        EXPECT_EQ(contentsOf(scratch.path()), (QStringList{"kept", "kept/file", "latin.txt"}));
    }
}

TEST(Cli, AnAIStepWithoutAModelNamesTheWayInFromHere)
{
    const Scratch scratch;
    const QString text = scratch.write("note.txt", "The fox jumps over the dog.");
    const Outcome outcome = cli({"run", "Summarise text", text, "--out", scratch.file("out")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.failed.last(),
              "On the command line, AI steps can run on a model server that PARVALO_MODEL_URL and PARVALO_MODEL name.");
    // A failure that has nothing to do with a model mustn't bring up the model's variables.
    EXPECT_EQ(cli({"run", "Tidy a list", scratch.write("latin.txt", "caf\xE9"), "--out", scratch.file("out")})
                  .failed.filter("PARVALO_MODEL_URL"),
              QStringList());
}

TEST(Cli, TheProgramKeepsProgressAndResultApart)
{
    const Scratch scratch;
    // The options come before the workflow, whose name is in lower case, and neither level of
    // new/out exists yet. The folder among the inputs is the one skipped, which leaves two files
    // to count.
    const ProgramResult result =
        runProgram(parvaloProgram(), {"run", "--out", scratch.file("new/out"), "file checksums", scratch.write("a.jpg"),
                                      scratch.folder("folder"), scratch.write("-style")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "Skipping 1 file(s) that don't work with File checksums.\n"
                             "1/2 a.jpg\n2/2 -style\n2/2 Finalising\n");
    // Standard output holds the result's path and a line break, nothing else, so a script can use
    // it directly. With no result, value(0) gives an empty string and the comparison fails without
    // a crash.
    EXPECT_EQ(QString(result.output), Files::list(scratch.file("new/out")).value(0) + '\n');
}

// Reading or rendering a page whose answers and comments the file doesn't draw draws them first, which lays out text.
TEST(Cli, ReadingPagesWhoseFormTheFileDoesNotDrawWorks)
{
    const Scratch scratch;
    // Neither annotation has an /AP entry, the drawing a PDF file can carry for it, so there's
    // nothing ready to show for “Ann” or “Note”. The numbers 11 and 12 have to agree in /Annots,
    // /Fields and the list of objects.
    const QByteArray answer = "<< /Subtype /Widget /Rect [20 20 200 40] /FT /Tx /T (name) /V (Ann) >>";
    const QByteArray comment = "<< /Subtype /FreeText /Rect [40 100 300 140] /DA (/Helv 12 Tf 0 g) /Contents (Note) >>";
    const QString form =
        scratch.write("form.pdf", testPdf({{pdfText("Confidential"), "/Annots [11 0 R 12 0 R]"}},
                                          "/AcroForm << /NeedAppearances true /DA (/Helv 0 Tf 0 g) /Fields [11 0 R] >>",
                                          {{11, answer}, {12, comment}}));
    for (const char* workflow : {"PDF to text", "PDF to PNG", "PDF details", "Redact text in PDFs"}) {
        const QString out = scratch.folder(workflow);
        // Runs in a process of its own, so that a crash while laying out text shows up as a status
        // with the workflow's name and doesn't end the tests.
        const ProgramResult result = runProgram(parvaloProgram(), {"run", workflow, form, "--out", out});
        EXPECT_EQ(result.status, 0) << workflow << ": " << result.errors.toStdString();
        EXPECT_EQ(Files::list(out).size(), 1) << workflow;
    }
}

TEST(Cli, ASignalStopsTheRunAndLeavesNothing)
{
    const Scratch scratch;
    const QString endless = scratch.write("endless.bin");
    // Makes the file 200 GiB long without writing its data, so that reading it to the end outlasts
    // the test. The ll is needed because 200 shifted by 30 doesn't fit an int.
    ASSERT_EQ(::truncate(endless.toUtf8(), 200ll << 30), 0);
    for (const int signal : {SIGINT, SIGTERM, SIGQUIT}) {
        QProcess program;
        // This runs in the child between fork and exec. An ignored signal stays ignored across
        // exec, while a default one stays default, so the reset reaches the program.
        program.setChildProcessModifier([] {
            // A shell without job control starts its background commands deaf to SIGINT and SIGQUIT.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGQUIT, SIG_DFL);
            // The default action of SIGQUIT dumps core, which a limit of 0 bytes prevents.
            const rlimit noCoreDump{};
            ::setrlimit(RLIMIT_CORE, &noCoreDump);
        });
        // waitForReadyRead watches the current read channel only, and progress is written to
        // standard error.
        program.setReadChannel(QProcess::StandardError);
        program.start(parvaloProgram(), {"run", "File checksums", endless});
        // The first progress line shows that the run is under way, so the signal interrupts work
        // and not the start of the program.
        ASSERT_TRUE(program.waitForReadyRead(-1));
        ::kill(pid_t(program.processId()), signal);
        program.waitForFinished(-1);
        // For a child that a signal ended, exitCode() gives the signal's number here: 2 for
        // SIGINT, 15 for SIGTERM, 3 for SIGQUIT.
        EXPECT_EQ(program.exitCode(), signal);
        EXPECT_EQ(contentsOf(scratch.path()), QStringList{"endless.bin"});
    }
}

TEST(Cli, AKilledRunLeavesNoResultsAndHarmsNothing)
{
    const Scratch scratch;
    const QString first = scratch.write("first.txt", "precious");
    const QString endless = scratch.write("endless.bin");
    ASSERT_EQ(::truncate(endless.toUtf8(), 200ll << 30), 0);
    // Saved before the program starts and compared at the end, to show that a killed run leaves
    // the settings as they were.
    Settings::outputMode.save("beside");

    QProcess program;
    program.start(parvaloProgram(), {"run", "File checksums", first, endless});
    // “2/2” means the short file has been dealt with and the endless one has begun, so a first
    // result exists when the program is killed.
    ASSERT_TRUE(eventually([&] { return program.readAllStandardError().contains("2/2"); }));
    // Sends SIGKILL, which a program can't catch, so none of its own clearing up runs.
    program.kill();
    program.waitForFinished(-1);

    // Only the hidden staging folder can't be taken back, until the next run into the same folder.
    EXPECT_EQ(contentsOf(scratch.path()).filter("Parvalo"), QStringList());
    EXPECT_EQ(Files::read(first), "precious");
    EXPECT_EQ(Settings::outputMode.value(), "beside");
    EXPECT_EQ(Files::list(scratch.path()).filter("/.workflow-").size(), 1);
    EXPECT_EQ(runProgram(parvaloProgram(), {"run", "File checksums", first}).status, 0);
    EXPECT_EQ(Files::list(scratch.path()).filter("/.workflow-"), QStringList());
}

TEST(Cli, RunningOutOfRoomFailsAndLeavesNothing)
{
    const Scratch scratch;
    const QString large = scratch.write("large.bin", QByteArray(1 << 20, 'x'));
    // The file has 1,048,576 bytes and the limit is 100,000, so the copy fails partway. Going over
    // the limit raises SIGXFSZ, which by default ends a process; the program has to outlive it to
    // report the error.
    const ProgramResult result =
        runProgram("prlimit", {"--fsize=100000", parvaloProgram(), "run", "Number copies", large});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "1/1 large.bin\nlarge.bin — “001-large.bin” couldn’t be saved. File too large.\n");
    EXPECT_EQ(contentsOf(scratch.path()), QStringList{"large.bin"});
}

TEST(Cli, AMissingModuleFailsOnlyTheWorkThatNeedsIt)
{
    const Scratch scratch;
    const QString program = Path::join(scratch.folder("bin"), "parvalo");
    // Modules are looked for in lib/parvalo beside the program's bin folder, so a copy made
    // elsewhere doesn't find those of the build.
    Files::copy(parvaloProgram(), program);
    const QString missing = Path::join(scratch.folder("lib/parvalo"), "pictures.so");
    const QString notes = scratch.write("notes.txt", "b\na\n");

    // Help and a text workflow have to succeed with no module at all.
    EXPECT_EQ(runProgram(program, {"help"}).status, 0);
    EXPECT_EQ(runProgram(program, {"run", "Tidy a list", notes, "--out", scratch.folder("out")}).status, 0);
    const ProgramResult result = runProgram(program, {"run", "Web images", photo(u"coffee"), "--out", scratch.path()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "1/1 coffee.jpg\ncoffee.jpg — The part of the program for pictures can’t be loaded: "
                                 + missing.toUtf8() + ": cannot open shared object file: No such file or directory\n");
}

/// A copy of the program in the scratch folder with only the given modules of the build, each under its own name or
/// under the one it stands in for, as in {"digests.so", "pdfdrawing.so"}.
QString programWith(const Scratch& scratch, const QList<QStringList>& modules)
{
    const QString program = Path::join(scratch.folder("bin"), "parvalo");
    Files::copy(parvaloProgram(), program);
    // Two levels up from the program and down again: build/bin/parvalo leads to build/lib/parvalo.
    const QString built = Path::join(Path::parent(Path::parent(parvaloProgram())), "lib/parvalo");
    // The first name is the file to copy and the last is what the copy is called. With a single
    // name both are the same.
    for (const QStringList& module : modules)
        Files::copy(Path::join(built, module.first()), Path::join(scratch.folder("lib/parvalo"), module.last()));
    return program;
}

TEST(Cli, PageStepsNeedNoDrawing)
{
    const Scratch scratch;
    // Without the module that draws on pages, but with the one that makes the painter which lettering needs.
    const QString program = programWith(scratch, {{"pdf.so"}, {"painting.so"}});
    const QString modules = scratch.folder("lib/parvalo");
    const QString pages = scratch.write("pages.pdf", pdfSaying({"One", "Two"}));

    const QString reversed = scratch.folder("reversed");
    EXPECT_EQ(runProgram(program, {"run", "Reverse PDF", pages, "--out", reversed}).status, 0);
    const QStringList made = contentsOf(reversed).filter(".pdf");
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(pdfPageTexts(Path::join(reversed, made.first())), (QStringList{"Two", "One"}));
    // Unlike reversing, numbering draws on the pages. The module is asked for while finalising, so
    // the line for the file itself still appears before the failure.
    const ProgramResult result = runProgram(program, {"run", "Number PDF pages", pages, "--out", scratch.path()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "1/1 pages.pdf\n1/1 Finalising\nFinalising — The part of the program for drawing on PDF "
                             "pages can’t be loaded: "
                                 + Path::join(modules, "pdfdrawing.so").toUtf8()
                                 + ": cannot open shared object file: No such file or directory\n");
}

// As an interrupted copy or a full disk would leave it: the loader would map it past its end, and end the program.
TEST(Cli, AModuleThatIsCutShortFailsAsAMissingOneDoes)
{
    const struct {
        const char* module;
        // Bytes left of the module. It has to be less than the module's size, since first() may
        // not be asked for more than there is.
        qsizetype kept;
    } cases[] = {{"pictures.so", 1000}, {"pictures.so", 200'000}, {"pdfwriter.so", 30'000}};
    for (const auto& [module, kept] : cases) {
        const Scratch scratch;
        const QString program = programWith(scratch, {{"pictures.so"}, {"pdfwriter.so"}, {"vision.so"}});
        const QString cut = Path::join(scratch.folder("lib/parvalo"), module);
        Files::replace(cut, Files::read(cut).first(kept));

        // The message speaks of the pictures part even when pdfwriter.so was cut, but the path in
        // it is that of the file at fault.
        const ProgramResult result =
            runProgram(program, {"run", "Web images", photo(u"coffee"), "--out", scratch.folder("out")});
        EXPECT_EQ(result.status, 1) << module << kept;
        EXPECT_EQ(result.errors, "1/1 coffee.jpg\ncoffee.jpg — The part of the program for pictures can’t be loaded: "
                                     + cut.toUtf8() + " is cut short.\n");
        EXPECT_EQ(contentsOf(scratch.folder("out")), QStringList{});
    }
}

// Another module in its place, as an older copy left in the folder would be. The reader's case also closes the file,
// which calls into the module again on the way out.
TEST(Cli, AModuleWithoutAFunctionNamesIt)
{
    const struct {
        QList<QStringList> modules;
        const char* workflow;
        bool onPages; ///< Else on a photo.
        const char* failing;
        // The function's full signature as the message prints it, so a change to its parameters
        // has to be made here too.
        const char* missing;
    } cases[] = {
        {{{"digests.so", "pictures.so"}},
         "Web images",
         false,
         "1/1 coffee.jpg\ncoffee.jpg — The part of the program for pictures",
         "parvalo::Engine::picture(QString const&, parvalo::Recipe const&)"},
        {{{"pdf.so"}, {"painting.so"}, {"digests.so", "pdfdrawing.so"}},
         "Number PDF pages",
         true,
         "1/1 pages.pdf\n1/1 Finalising\nFinalising — The part of the program for drawing on PDF pages",
         "parvalo::Pdf::markAnnotations(QPDF&, QList<parvalo::Pdf::Mark> const&)"},
        {{{"pdf.so"}, {"painting.so"}, {"digests.so", "pdfreader.so"}},
         "PDF to text",
         true,
         "1/1 pages.pdf\n1/1 Finalising\nFinalising — The part of the program for reading PDF pages",
         "parvalo::Pdf::textOf(parvalo::Pdf::Page const&, parvalo::Pdf::Layers)"},
    };
    for (const auto& each : cases) {
        const Scratch scratch;
        const QString program = programWith(scratch, each.modules);
        const QString other = Path::join(scratch.folder("lib/parvalo"), each.modules.last().last());
        const QString input = each.onPages ? scratch.write("pages.pdf", pdfSaying({"One", "Two"})) : photo(u"coffee");

        const ProgramResult result = runProgram(program, {"run", each.workflow, input, "--out", scratch.folder("out")});
        EXPECT_EQ(result.status, 1) << each.workflow;
        EXPECT_EQ(result.errors,
                  QByteArray(each.failing) + " can’t be loaded: " + other.toUtf8() + " has no " + each.missing + "\n");
        EXPECT_EQ(contentsOf(scratch.folder("out")), QStringList{}) << each.workflow;
    }
}

} // namespace
} // namespace parvalo
