/*
 * Checks how text enters and leaves a recipe: which files are accepted as text, which changes
 * apply before a code is made, and which steps run on text that another job has produced.
 */
#include "processors/text/TextInput.h"

#include "model/OpCases.h"
#include "support/Support.h"

using namespace parvalo;

TEST(TextInput, ReadsUtf8OfUpTo16Megabytes)
{
    // The limit counts binary megabytes, 16,777,216 bytes, and is itself allowed.
    constexpr qsizetype limit = 16 * 1024 * 1024;
    const Scratch scratch;
    const auto problem = [&](const QString& name, const QByteArray& bytes) {
        return problemOf([&] { Engine::textOfFile(scratch.write(name, bytes), workflow(Job::text, {})); });
    };
    EXPECT_EQ(problem("full", QByteArray(limit, 'a')), "(no problem)");
    EXPECT_EQ(problem("over", QByteArray(limit + 1, 'a')), "Text input exceeds 16 MB.");
    // The explicit length keeps the zero byte, at which a C string would end. Zero is valid UTF-8,
    // so it needs a refusal of its own.
    EXPECT_EQ(problem("binary", QByteArray("a\0b", 3)), "Choose UTF-8 text.");
    EXPECT_EQ(problem("latin", "caf\xE9"), "“latin” couldn’t be opened because it isn’t UTF-8 text.");
}

TEST(TextInput, AppliesOnlyTheChangesForACode)
{
    const Scratch scratch;
    const Recipe recipe = workflow(Job::text, {Step(Op::trim), Step(Op::qr)});
    EXPECT_EQ(Engine::textOfFile(scratch.write("a.txt", " a "), recipe), "a");
}

TEST(TextInput, PostprocessesWithTheStepsAfterTheOutput)
{
    // Steps up to Op::read are skipped. The rest give "a\nb" and then "x\nb"; without such a step
    // the text passes unchanged, "\r\n" included.
    const Recipe recipe = workflow(Job::image, {Step(Op::resize), Step(Op::read), Step(Op::head, 2),
                                                Step(Op::upperName), Step(Op::replaceText, u"a=x"_s)});
    EXPECT_EQ(Engine::postprocess("a\nb\nc", recipe), "x\nb");
    EXPECT_EQ(Engine::postprocess("a\r\n", workflow(Job::image, {Step(Op::resize)})), "a\r\n");
}
