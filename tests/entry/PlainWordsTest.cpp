/*
 * Runs workflows end to end, from words typed after the do command or from recipes built in the
 * test, and checks the files, messages and model requests that come out. The command tests start
 * the program as a separate process, while the others mostly call the engine in this process
 * through resultOf. Answers of the scripted model are queued before the run that consumes them, in
 * the order of the steps that ask. Whether a redaction worked is judged by a second workflow that
 * reads the text back out of the result.
 */
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/ScriptedProvider.h"

#include "engine/Engine.h"
#include "entry/Entry.h"
#include "model/OpCases.h"
#include "planning/Planner.h"

namespace parvalo {
namespace {

using testing::ElementsAre;

/// The one result of the workflow for the file, as its name and its bytes.
std::pair<QString, QByteArray> resultOf(const Recipe& recipe, const QString& file)
{
    // Runs once per call, so several times in one process for the tests with more than one
    // workflow, and must bear that repetition.
    Entry::fillApplicationHooks();
    const Scratch out;
    const QString folder = Engine::run(recipe, {file}, out.path());
    // Takes for granted that the run left a result. Were there several, the first that contentsOf
    // lists would be returned.
    const QString name = contentsOf(folder).first();
    // The contents are returned instead of a path because the scratch folder goes out of scope
    // here.
    return {name, Files::read(Path::join(folder, name))};
}

// Looks at the last request, so call it before another run sends the next one. The picture has to
// be the first content block of the first message, as base64 under source and data.
QByteArray pictureSentTo(const ScriptedProvider& provider)
{
    const Json body = provider.requests().last().json();
    const Json& block = body.requiredArray(u"messages").at(0).requiredArray(u"content").at(0);
    return QByteArray::fromBase64(block[u"source"].requiredString(u"data").toLatin1());
}

TEST(DoCommand, PlansOfflineAndRuns)
{
    const Scratch scratch;
    const QString file = scratch.file("photo.jpg");
    // At 1800 px wide the photo has to shrink, and its 3:2 shape gives the 800 in the expected
    // 1200x800.
    magick({photo(u"coffee"), "-resize", "1800x", file});
    const ProgramResult done = runProgram(parvaloProgram(), {"do", "resize to 1200 px and save as WebP", file});
    ASSERT_EQ(done.status, 0) << done.errors.toStdString();

    // Trimming drops the final newline, which would otherwise make the last line empty instead of
    // the results folder.
    const QByteArrayList lines = done.output.trimmed().split('\n');
    // The words name no quality, so 85 % is the number that the WebP step brings itself.
    EXPECT_EQ(QString(lines.first()), "Steps: Resize · 1200 px → WebP · 85 %");
    EXPECT_EQ(magick({Path::join(lines.last(), "photo.webp"), "-format", "%m %wx%h", "info:"}), "WEBP 1200x800");
}

TEST(DoCommand, RedactsEveryTextThatIsNamed)
{
    const Scratch scratch;
    const QString file = scratch.write("letter.pdf", pdfSaying({"Alice", "Robert", "123456", "Account"}));
    // Mixes "and" with a comma, so both have to divide the sentence into its three redactions.
    const Recipe planned = Planner::offline("redact Alice and redact Robert, redact 123456", Job::pdf);
    const QString redacted = scratch.write("redacted.pdf", resultOf(planned, file).second);
    const QString legible = resultOf(workflow(Job::pdf, {Step(Op::scan)}), redacted).second;
    // Proves that the scan can read the page at all. Without it, an empty text would pass the
    // three checks below.
    EXPECT_TRUE(legible.contains("Account")) << legible;
    for (const char* hidden : {"Alice", "Robert", "123456"})
        EXPECT_FALSE(legible.contains(hidden)) << hidden;
}

TEST(DoCommand, TakesTheKindFromTheFilesAndNeverAsksAModelToPlan)
{
    const Scratch scratch;
    const ScriptedModel model;
    const QString table = scratch.write("a.csv", "n\n2\n1\n");
    const auto run = [&](const char* words) {
        return runProgram(parvaloProgram(), {"do", words, table}, {}, model.environment());
    };
    // The same word could mean lines or pages. The .csv extension makes it rows.
    EXPECT_TRUE(run("reverse").output.startsWith("Steps: Reverse rows\n"));

    const ProgramResult tooShort = run(" bw");
    EXPECT_EQ(tooShort.status, 2);
    // The words are quoted as typed, with their leading space. The space after the full stop stays
    // even though no explanation follows it.
    EXPECT_EQ(QString(tooShort.errors), "Couldn't turn “ bw” into steps. \n");
    const ProgramResult unknown = run("frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.errors.startsWith("Couldn't turn “frobnicate” into steps. “frobnicate” isn’t something"));
    // The environment offered a model in all three runs, so an empty list shows that planning
    // didn't turn to it.
    EXPECT_TRUE(model.requests().isEmpty());
}

TEST(AISteps, TextStepsRunFromTheCommandLine)
{
    const Scratch scratch;
    ScriptedModel model;
    // One answer for each step, in order. The second has a lead-in line, which must be gone before
    // the text reaches the translation.
    for (const char* answer : {"Tidy", "Here is a summary:\nShort", "Kurz"})
        model.say(answer);
    const ProgramResult done = runProgram(
        parvaloProgram(), {"do", "proofread, summarise, translate to German", scratch.write("a.txt", "Untidy")}, {},
        model.environment());
    ASSERT_EQ(done.status, 0) << done.errors.toStdString();
    EXPECT_EQ(Files::read(Path::join(done.output.trimmed().split('\n').last(), "a.txt")), "Kurz");
    // The second half of each pair is the text sent: "Untidy" gives "Tidy", that gives "Short",
    // and "Kurz" ends up in the file.
    EXPECT_THAT(model.conversations(),
                ElementsAre(testing::Pair(testing::_, "Untidy"), testing::Pair(testing::_, "Tidy"),
                            testing::Pair(testing::_, "Short")));
}

TEST(AISteps, ImageStepsRunThroughTheEngine)
{
    const Scratch scratch;
    const QString file = scratch.file("scan.jpg");
    // Wider than what may be sent, and with a comment in its metadata that must not travel along.
    magick({photo(u"coffee"), "-resize", "2400x", "-set", "comment", "private remark", file});
    ScriptedProvider provider;
    provider.consent();

    provider.say("A cup.");
    // Alt text turns the picture into text, so the next step works on that text and the result
    // becomes a .txt file.
    EXPECT_EQ(resultOf(workflow(Job::image, {Step(Op::altText), Step(Op::upper)}), file),
              std::pair(u"scan.txt"_s, "A CUP."_ba));
    // 2400 px wide comes down to 1600, and two thirds of that, 1066.7, rounds to 1067.
    EXPECT_EQ(QImage::fromData(pictureSentTo(provider), "JPEG").size(), QSize(1600, 1067));
    EXPECT_FALSE(pictureSentTo(provider).contains("private remark"));

    // The blanks around the names go and the empty name between the commas is dropped, which
    // leaves two columns. Uppercase after it leaves the table as it is: "a" stays small.
    const Recipe extracting = workflow(Job::image, {Step(Op::extractFields, " name,, total "), Step(Op::upper)});
    provider.say(R"({"name":"a","total":12})");
    EXPECT_EQ(resultOf(extracting, file),
              std::pair(u"scan.csv"_s, "\"File\",\"name\",\"total\"\n\"scan.jpg\",\"a\",\"12\"\n"_ba));
    provider.say("Sorry, no.");
    EXPECT_EQ(problemOf([&] { resultOf(extracting, file); }),
              "scan.jpg — Claude sent an answer this app couldn't read.");

    const Recipe naming = workflow(Job::files, {Step(Op::contentName), Step(Op::prefix, "x-")});
    provider.say("Cup of Coffee");
    // The answer is turned into a file name in small letters with hyphens, the later prefix goes
    // in front of it, and the bytes stay the same.
    EXPECT_EQ(resultOf(naming, file), std::pair(u"x-cup-of-coffee.jpg"_s, Files::read(file)));
    // Nothing in this answer can be used in a name, so the file keeps its own.
    provider.say("?");
    EXPECT_EQ(resultOf(naming, file).first, "x-scan.jpg");

    EXPECT_EQ(resultOf(naming, scratch.write("notes.txt")).first, "x-notes.txt");
    EXPECT_EQ(problemOf([&] { resultOf(naming, scratch.write("bad.png", "?")); }), "bad.png — Can't read this image.");
    // One request for the alt text, two for the fields and two for the names. The text file and
    // the unreadable picture caused none.
    EXPECT_EQ(provider.requests().size(), 5);
}

TEST(AISteps, PicturesLeaveOnlyWithConsentAndAsTheStepsLeaveThem)
{
    const Scratch scratch;
    const QString file = savedPng(scratch, pictureOfText({"Invoice for Alice", "Total due"}));
    const Recipe recipe = workflow(Job::image, {Step(Op::redactImage, "Alice"), Step(Op::altText)});
    const auto problem = [&] { return problemOf([&] { resultOf(recipe, file); }); };
    // No provider exists yet, so the missing key is reported before the question of consent comes
    // up.
    EXPECT_EQ(problem(), "picture.png — Alt text needs your own AI key. Set it up in Settings → AI.");

    ScriptedProvider provider;
    provider.say("An invoice.");
    EXPECT_EQ(problem(), "picture.png — Allow AI steps to send images to Claude in Settings → AI, or run the workflow "
                         "from the editor.");
    // The refusal has to come before anything is sent, not after.
    EXPECT_TRUE(provider.requests().isEmpty());

    provider.consent();
    // A rename in front of the redaction must not lead to the untouched file being sent in place
    // of the redacted picture.
    const Recipe renamingFirst =
        workflow(Job::image, {Step(Op::prefix, "x-"), Step(Op::redactImage, "Alice"), Step(Op::altText)});
    for (const Recipe& each : {recipe, renamingFirst}) {
        resultOf(each, file);
        const Scratch received;
        const QString sent = received.write("sent.jpg", pictureSentTo(provider));
        const QByteArray legible = resultOf(workflow(Job::image, {Step(Op::read)}), sent).second;
        // Shows that the sent picture is still legible, so that the missing name below means
        // something.
        EXPECT_TRUE(legible.contains("Total due"));
        EXPECT_FALSE(legible.contains("Alice")) << each.summary();
    }
}

} // namespace
} // namespace parvalo
