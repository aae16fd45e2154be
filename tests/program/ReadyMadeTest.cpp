/*
 * Runs each default recipe on sample files and checks that the results open, that the inputs keep
 * their bytes and that the temporary folder is left as it was. Recipes that use AI or a password
 * run inside the test with a scripted provider, the others through the command line.
 */
#include "program/Samples.h"
#include "support/ScriptedProvider.h"

#include "engine/Engine.h"
#include "entry/Entry.h"
#include "model/OpCases.h"
#include "platform/base/Unicode.h"

#include <QDir>
#include <QMap>

namespace parvalo {
namespace {

QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString& file : Files::list(folder))
        contents.insert(file, Files::read(file));
    return contents;
}

/// The command line takes no password, and knows no provider but the real ones.
QString runInProcess(const Recipe& recipe, const QStringList& files, const QString& out)
{
    Entry::fillApplicationHooks();
    ScriptedProvider provider;
    provider.consent();
    // Field extraction gets JSON as its answer; for other recipes plain text will do.
    provider.say(recipe.has(Op::extractFields) ? R"({"date": "2024-01-02", "total": "9.50"})" : "A short answer");
    const QString results = Engine::run(recipe, files, out, u"secret"_s);
    // Checks both directions: an AI recipe must have sent a request, and any other recipe must
    // have sent none.
    EXPECT_EQ(provider.requests().isEmpty(), !recipe.usesAI());
    return results;
}

QString runOnCommandLine(const Recipe& recipe, const QStringList& files, const QString& out)
{
    const ProgramResult result = runProgram(parvaloProgram(), QStringList{"run", recipe.title, "--out", out} + files);
    EXPECT_EQ(result.status, 0) << result.errors.data();
    // One line per file and one more are expected on the error stream, so two files give three.
    EXPECT_EQ(result.errors.count('\n'), files.size() + 1) << result.errors.data();
    return result.output.trimmed();
}

using ReadyMade = testing::TestWithParam<int>;

TEST_P(ReadyMade, GivesResultsThatOpenAndLeavesTheOriginalsAlone)
{
    const Recipe& recipe = Recipe::defaults()[GetParam()];
    const Scratch in;
    const Scratch out;
    const QStringList files = samplesFor(recipe, in);
    const auto originals = snapshot(in.path());
    // Listed after both scratch folders and the samples exist, so that these count on both sides
    // of the later comparison.
    const QStringList temporary = Files::list(QDir::tempPath());

    const auto run = recipe.usesAI() || recipe.has(Op::protect) ? runInProcess : runOnCommandLine;
    const QString results = run(recipe, files, out.path());

    EXPECT_EQ(snapshot(in.path()), originals);
    EXPECT_EQ(Files::list(QDir::tempPath()), temporary);
    ASSERT_EQ(Files::list(out.path()), QStringList{results});
    QStringList made = Files::listRecursively(results);
    // Folders can't be opened by a checker, so only the files in them are kept.
    made.removeIf(Files::isFolder);
    EXPECT_FALSE(made.isEmpty());
    for (const QString& file : made)
        expectOpens(file);
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique, so
// two titles with the same slug would clash.
std::string nameOf(const testing::TestParamInfo<int>& workflow)
{
    return Unicode::slug(Recipe::defaults()[workflow.param].title).replace('-', '_').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every, ReadyMade, testing::Range(0, int(Recipe::defaults().size())), nameOf);

} // namespace
} // namespace parvalo
