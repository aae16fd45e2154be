/*
 * Checks path splitting, file operations, private run folders and child processes against the real
 * file system and real programs. The file tests work in a Scratch folder and several compare its
 * whole listing afterwards, so that a stray or missing file fails them too. The process tests run
 * small programs such as /bin/sh and look at the status, the output, the wording of a problem and
 * the effect of cancelling. One of them lowers the limit on open files for the whole test process,
 * so it has to put that back before it returns.
 */
#include "support/Support.h"

#include "platform/base/Process.h"
#include "platform/base/Uuid.h"

#include <QFile>
#include <QScopeGuard>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvalo {
namespace {

using namespace std::chrono_literals;

TEST(Path, SplitsNamesAtTheLastFullStop)
{
    // A full stop at the start or the end of a name begins no extension: “.profile” and “notes.”
    // are all stem. The full stop in the folder “/a.b” must not count for “README” either.
    const std::tuple<QString, QString, QString> cases[] = {
        {"/a.b/photo.final.JPG", "photo.final", "JPG"},
        {"/a.b/README", "README", ""},
        {"/a/.profile", ".profile", ""},
        {"/a/notes.", "notes.", ""},
    };
    for (const auto& [path, stem, extension] : cases) {
        EXPECT_EQ(Path::stem(path), stem);
        EXPECT_EQ(Path::extension(path), extension);
    }
    EXPECT_EQ(Path::parent("/a"), "/");
    EXPECT_EQ(Path::abbreviated(Path::standardised("~/a/../b/")), "~/b");
}

TEST(Path, KeepsBytesThatAreNotUtf8AndFindsTheFileAgain)
{
    const Scratch scratch;
    // The flag tells whether the bytes are well-formed UTF-8. The others must still survive the
    // way into a QString and back byte for byte, or a file with such a name could be listed but
    // not opened.
    const std::pair<QByteArray, bool> cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\x93\xB7", true}, // é and an emoji
        {"caf\xE9", false},                     // Latin-1
        {"\xFF", false},
        {"\xE2\x82", false},             // cut short
        {"\xED\xB3\xBF", false},         // a low surrogate, which UTF-8 may not spell
        {"\xF0\x90\x83\xBF\xFF", false}, // a character whose second half looks like a kept byte, then one
    };
    for (const auto& [bytes, isText] : cases) {
        const QString name = Path::fromNative(bytes);
        EXPECT_EQ(Path::native(name), bytes);
        EXPECT_EQ(Path::isText(name), isText) << bytes.toHex().constData();
        const QString path = Path::join(scratch.path(), name);
        Files::write(path, "x");
        // The listing must hold exactly this path, so each round removes its file before the next
        // one starts.
        EXPECT_EQ(Files::list(scratch.path()), QStringList{path});
        EXPECT_EQ(Files::read(path), "x");
        EXPECT_TRUE(Files::remove(path));
    }
}

TEST(Files, NeverOverwrite)
{
    const Scratch scratch;
    const QString kept = scratch.write("kept", "old");
    const QString other = scratch.write("other", "new");
    // A link to nothing. A check that follows links would take this name for free, although
    // something already stands there.
    QFile::link(scratch.file("nowhere"), scratch.file("dangling"));

    for (const QString& target : {kept, scratch.file("dangling")}) {
        EXPECT_THROW(Files::write(target, "new"), Problem);
        EXPECT_THROW(Files::copy(other, target), Problem);
        EXPECT_THROW(Files::move(other, target), Problem);
    }
    // A cancelled copy must leave no part behind: “half” is absent from the listing below, while
    // “other” is still there after the refused moves.
    EXPECT_TRUE(stopsWhenCancelled([&] { Files::copy(other, scratch.file("half")); }));
    EXPECT_EQ(Files::read(kept), "old");
    EXPECT_EQ(contentsOf(scratch.path()), (QStringList{"dangling", "kept", "other"}));
}

TEST(Files, ReadingRefusesAPipeAndTextThatIsNotUtf8)
{
    const Scratch scratch;
    ::mkfifo(scratch.file("pipe").toUtf8(), 0600);
    // Opening a pipe for reading normally waits until somebody writes to it, so a read that didn't
    // look at the kind of file first would hang here.
    EXPECT_EQ(problemOf([&] { Files::read(scratch.file("pipe")); }),
              "“pipe” couldn’t be opened. It isn’t a regular file.");
    EXPECT_THROW(Files::readText(scratch.write("latin", "caf\xE9")), Problem);
    // The first three bytes are a byte order mark, which is not part of the text.
    EXPECT_EQ(Files::readText(scratch.write("marked", "\xEF\xBB\xBFhi")), "hi");
}

TEST(PrivateFolder, OnlyOneOfOursWhoseProcessEndedIsRemovedAsAbandoned)
{
    const Scratch scratch;
    const QString parent = scratch.folder("out");
    FolderHolder holder(parent, u".run-", 5);
    const QStringList held = holder.folders();
    ASSERT_EQ(held.size(), 5);
    const PrivateFolder inUse = PrivateFolder::locked(parent, u".run-");
    const QString unlocked = PrivateFolder(parent, u".run-").release();
    PrivateFolder::removeAbandoned(parent, u".run-");
    // Five held folders, one locked here and one released make seven, so nothing was removed while
    // the holder was alive.
    EXPECT_EQ(Files::list(parent).size(), 7);

    // Look-alikes of a folder that is left behind.
    const QString other = Uuid::fresh();
    // Each of held[1] to held[4] now differs in one respect: a shortened identifier, another
    // prefix, wider permissions or another owner. Only held[0] stays as it was made.
    Files::move(held[1], Path::join(parent, ".run-" + other.first(8)));
    Files::move(held[2], Path::join(parent, ".walk-" + other));
    QFile::link(Path::join(parent, ".walk-" + other), Path::join(parent, ".run-" + other));
    ::chmod(held[3].toUtf8(), 0750);
    // Only the superuser can give a folder away.
    if (::chown(held[4].toUtf8(), 65534, 65534) != 0)
        Files::remove(held[4]);
    // A plain file under a fitting name, which is no folder of ours.
    scratch.write("out/.run-" + Uuid::fresh());
    // Listed after the changes and before the kill. Without held[0] this is exactly what the
    // second clean-up has to leave.
    QStringList lookAlikes = Files::list(parent);
    lookAlikes.removeOne(held[0]);

    holder.kill();
    PrivateFolder::removeAbandoned(parent, u".run-");
    EXPECT_EQ(Files::list(parent), lookAlikes);
    EXPECT_TRUE(lookAlikes.contains(inUse.path()));
    EXPECT_TRUE(lookAlikes.contains(unlocked));
}

TEST(Process, ReportsTheStatusAndTheOutput)
{
    QByteArray output;
    const auto collect = [&](QByteArrayView bytes) { output.append(bytes); };
    // “noise” goes to the error output and must not turn up among the collected bytes.
    EXPECT_EQ(Process::run({"/bin/sh", {"-c", "pwd; echo noise >&2; exit 3"}, "/usr", collect}), 3);
    EXPECT_EQ(output, "/usr\n");
    // This shell is ended by a signal and never reaches an exit of its own, which must not pass
    // for success.
    EXPECT_NE(Process::run({"/bin/sh", {"-c", "kill -9 $$"}}), 0);
    EXPECT_THROW(Process::run({"/nowhere"}), Problem);
}

TEST(Process, SaysWhenTooManyFilesAreOpenToStartAProgram)
{
    rlimit usual{};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    // Only the soft limit drops. The hard limit stays, since a process without privileges couldn't
    // raise it again afterwards.
    const rlimit few{64, usual.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &few);
    std::vector<int> taken;
    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(descriptor);
    // With a few left, Qt reports the start as a missing program; with none, as a failed fork.
    for (int left = 0; left < 3; ++left) {
        ::close(taken.back());
        taken.pop_back();
    }
    // Closes only what is still in the list. The loop above pops each descriptor that it closes,
    // so none is closed twice.
    const auto restore = qScopeGuard([&] {
        for (const int descriptor : taken)
            ::close(descriptor);
        ::setrlimit(RLIMIT_NOFILE, &usual);
    });
    EXPECT_EQ(problemOf([] { Process::run({"/bin/true"}); }),
              u"“true” couldn’t be started. Too many files are open."_s);
}

TEST(Process, CancellingEndsEvenAChildThatIgnoresTheRequest)
{
    std::stop_source stop;
    const CancellationScope scope(stop.get_token());
    pid_t child = 0;
    // The shell prints its own process number after it has set the trap, so the stop is requested
    // only once the child surely ignores SIGTERM. The exec keeps both the number and the ignored
    // signal for sleep.
    const auto onOutput = [&](QByteArrayView line) {
        child = line.toByteArray().trimmed().toInt();
        stop.request_stop();
    };
    EXPECT_THROW(Process::run({"/bin/sh", {"-c", "trap '' TERM; echo $$; exec sleep 900"}, {}, onOutput}), Cancelled);
    // Signal 0 only asks whether the process exists. An ended child that nobody has waited for
    // would still be found, so this also checks that it was collected.
    EXPECT_NE(::kill(child, 0), 0);
}

} // namespace
} // namespace parvalo
