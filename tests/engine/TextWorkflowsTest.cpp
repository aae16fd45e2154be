/*
 * Runs text and CSV workflows through the engine, from input files to the result folder. One test
 * takes the ready-made recipes one by one with an input that suits them, one looks at how tables
 * are written, and one makes sure that an expression which can't finish in reasonable time ends
 * the run with a message.
 */
#include "support/SampleTexts.h"
#include "support/Support.h"

#include "engine/Engine.h"
#include "model/OpCases.h"

namespace parvalo {
namespace {

/// Something that the workflow's first step can read.
QByteArray inputFor(const Recipe& recipe)
{
    // The quoted field contains a comma, so a reader that split at every comma would find three
    // columns in the last row.
    if (recipe.job == Job::csv)
        return "Name,Size\r\nlamp,2\r\n\"rug, red\",10\r\n";
    return notationFor(recipe).value_or("https://example.org/1\r\nhttps://me@example.org\r\n");
}

TEST(TextWorkflows, EveryReadyMadeOneWritesAResult)
{
    for (const Recipe& recipe : Recipe::defaults()) {
        if ((recipe.job != Job::text && recipe.job != Job::csv) || recipe.usesAI()
            || recipe.hasAny({Op::qr, Op::code128}))
            continue;
        const Scratch scratch;
        const QString input = scratch.write(recipe.job == Job::csv ? "in.csv" : "in.txt", inputFor(recipe));
        // The results go into the scratch folder next to the input, so the list is taken from the
        // folder that run() returns.
        const QStringList results = Files::list(Engine::run(recipe, {input}, scratch.path()));
        ASSERT_FALSE(results.isEmpty()) << recipe.title;
        EXPECT_GT(Files::size(results.first()), 0) << recipe.title;
    }
}

TEST(TextWorkflows, TablesAreWrittenSplitOrCombined)
{
    const Scratch scratch;
    const QStringList files{scratch.write("a.csv", "h\n x \n"), scratch.write("b.csv", "h\ny")};
    const auto run = [&](QStringView title) { return Engine::run(readyMade(title), files, scratch.path()); };

    // The spaces around "x" are trimmed, fields are quoted, and rows are joined with CRLF, with
    // none after the last.
    EXPECT_EQ(Files::read(run(u"Clean a CSV") + "/a.csv"), "\"h\"\r\n\"x\"");
    // Parts are numbered for each input separately, so both files start at 001.
    EXPECT_EQ(contentsOf(run(u"Split CSV into parts")), (QStringList{"a-001.csv", "b-001.csv"}));
    EXPECT_EQ(contentsOf(run(u"CSV to SQLite")), (QStringList{"a.sqlite", "b.sqlite"}));
    EXPECT_EQ(contentsOf(run(u"Combine CSVs")), QStringList{"Combined.csv"});
}

TEST(TextWorkflows, ARunawayExpressionFailsTheRunInsteadOfRunningOn)
{
    // The "!" keeps "$" from matching after the letters, and (a+)+ can divide 40 letters into
    // groups in 2^39 ways, which a backtracking matcher would try one after another.
    const QByteArray runaway = QByteArray(40, 'a') + '!';
    // In the first and third cases harmless lines come before the runaway one, so a single line is
    // enough to fail the whole file.
    const struct {
        Job job;
        Op op;
        QString input;
        QByteArray text;
    } cases[] = {
        {Job::text, Op::match, "list.txt", "abc\n" + runaway + "\nxyz"},
        {Job::text, Op::exclude, "list.txt", runaway},
        {Job::csv, Op::filterRows, "table.csv", "name\nabc\n" + runaway},
    };
    for (const auto& [job, op, input, text] : cases) {
        const Scratch scratch;
        const QString out = scratch.folder("out");
        const QString file = scratch.write(input, text);
        EXPECT_EQ(problemOf([&] { Engine::run(workflow(job, {Step(op, u"(a+)+$"_s)}), {file}, out); }),
                  input + " — This expression is too complex for this text.");
        // The lines that were filtered before the failure must not appear as a partial result.
        EXPECT_EQ(contentsOf(out), QStringList());
    }
}

} // namespace
} // namespace parvalo
