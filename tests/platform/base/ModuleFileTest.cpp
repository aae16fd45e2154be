/*
 * Reads the headers of program files to tell whether a copy is complete and which libraries it
 * needs, with the running test program as the sample.
 */
#include "support/Support.h"

#include "platform/base/ModuleFile.h"
#include "platform/base/Resources.h"

namespace parvalo {
namespace {

TEST(ModuleFile, IsWholeOnlyWhenItHoldsEveryPartThatIsMapped)
{
    const Scratch scratch;
    const QByteArray program = Files::read(Resources::executable());
    const struct {
        QByteArray bytes;
        // False is kept for a file that is shorter than its own headers say. Text that is no
        // library counts as whole.
        bool whole;
    } cases[] = {
        {program, true},           {program.first(1000), false}, {program.first(program.size() / 2), false},
        {program.first(40), true}, // Too short to say, which the loader does itself.
        {"not a library", true},
    };
    for (const auto& [bytes, whole] : cases) {
        const QString file = scratch.write("copy", bytes);
        EXPECT_EQ(Modules::readHeaders(file).whole, whole) << bytes.size();
        Files::remove(file);
    }
}

TEST(ModuleFile, NamesTheLibrariesThatItNeeds)
{
    EXPECT_TRUE(Modules::readHeaders(Resources::executable()).needed.contains("libQt6Core.so.6"));
    EXPECT_EQ(Modules::readHeaders("/nowhere").needed, QStringList());
}

} // namespace
} // namespace parvalo
