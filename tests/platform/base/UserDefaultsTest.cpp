/*
 * Checks a settings file that several objects, processes and other programs read and write at
 * once. Updates must not lose each other's changes, observers must hear of each real change, and a
 * file that can't be read must never be replaced silently. To get between the steps of a read or
 * write, the tests fork children, open a second UserDefaults on the same path or write the raw
 * file. Where the file becomes whole in the end, they also check that no “.unreadable-” copy was
 * made.
 */
#include "support/Support.h"

#include "platform/base/Settings.h"
#include "platform/base/UserDefaults.h"

#include <QFile>

#include <csignal>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace parvalo {
namespace {

/// Starts a process that adds one to a counter that many times, and rewrites a large value in between.
pid_t startCounting(const QString& path, int times)
{
    // The parent gets the child's number and returns. The child goes on below and leaves through
    // _exit, since returning would make it run the remaining tests a second time.
    if (const pid_t child = ::fork())
        return child;
    UserDefaults defaults(path);
    for (int round = 0; round < times; ++round) {
        defaults.update("count", [](const Json& count) { return count.integer().value_or(0) + 1; });
        // The letter moves on each round, from a to z and round again, so the value always differs
        // from the one before.
        defaults.update("large", [&](const Json&) { return QString(50'000, QChar(u'a' + round % 26)); });
    }
    ::_exit(0);
}

TEST(UserDefaults, KeepsTypesAndFallsBackOnAnotherType)
{
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const QByteArray binary("\x89PNG\0\xFF", 6);
    Settings::signature.save(binary);
    Settings::recents.save({"a", "b"});
    // Saves values of the wrong type under the names of real settings. The text “false” must not
    // switch aiVisible off, nor may true be read as a number for aiCap: both fall back, to true
    // and 200.
    Setting<QString>("ai.visible").save("false");
    Setting<bool>("ai.cap").save(true);

    EXPECT_EQ(Settings::signature.value(), binary);
    EXPECT_EQ(Settings::recents.value(), (QStringList{"a", "b"}));
    EXPECT_TRUE(Settings::aiVisible.value());
    EXPECT_EQ(Settings::aiCap.value(), 200);
    EXPECT_EQ(Files::info(UserDefaults::standard().path()).permissions, 0600);
}

TEST(UserDefaults, AnnouncesOwnChangesAndThoseOfOtherProcesses)
{
    QObject observer;
    QStringList seen;
    Settings::appearance.observe(&observer, [&] { seen.append(Settings::appearance.value()); });
    UserDefaults::standard().watchOtherProcesses();

    Settings::appearance.save("light");
    // The same value again is no change, and the dock below is another setting, so neither may add
    // to the list.
    Settings::appearance.save("light");
    Settings::dock.save(false);
    // A second object on the same file plays the other process: the first one can learn of this
    // change only through the file.
    UserDefaults(UserDefaults::standard().path()).update("appearance", [](const Json&) { return "system"; });

    EXPECT_TRUE(eventually([&] { return seen.size() > 1; }));
    EXPECT_EQ(seen, (QStringList{"light", "system"}));
}

TEST(UserDefaults, AnnouncesItsOwnWriteAfterAChangeThatWentUnnoticed)
{
    const Scratch scratch;
    const auto hide = [](const Json&) { return false; };
    // Two changes behind the object's back: one puts another value in the file, the other takes
    // the file away.
    const std::function<void(const QString& path)> unnoticed[] = {
        [](const QString& path) { UserDefaults(path).update("dock", [](const Json&) { return true; }); },
        [](const QString& path) { Files::remove(path); },
    };
    for (int index = 0; const auto& change : unnoticed) {
        UserDefaults defaults(scratch.file(QString::number(++index)));
        int announced = 0;
        QObject::connect(&defaults, &UserDefaults::changed, [&] { ++announced; });
        defaults.update("dock", hide);
        change(defaults.path());
        EXPECT_NE(defaults.value("dock").boolean(), false);
        // This is the value that the object itself wrote last, but no longer what the file says.
        // Comparing it with that earlier write would skip the announcement and leave the count at
        // 1.
        defaults.update("dock", hide);
        EXPECT_EQ(announced, 2) << index;
    }
}

TEST(UserDefaults, LosesNoChangeBetweenProcesses)
{
    const Scratch scratch;
    const QString path = scratch.file("settings.json");
    // The list is complete before the loop begins, so all three children count at the same time.
    // An update that didn't keep the others out between its read and its write would lose steps
    // and end below 3 × 25 = 75.
    for (const pid_t child : {startCounting(path, 25), startCounting(path, 25), startCounting(path, 25)})
        ::waitpid(child, nullptr, 0);
    EXPECT_EQ(UserDefaults(path).value("count").integer(), 75);
}

TEST(UserDefaults, IsWholeAfterAKillInMidWrite)
{
    const Scratch scratch;
    UserDefaults defaults(scratch.file("settings.json"));
    defaults.update("kept", [](const Json&) { return true; });
    for (int round = 0; round < 20; ++round) {
        // Far more rounds than the child can finish, so it is still at work when it is killed.
        const pid_t child = startCounting(defaults.path(), 1'000'000);
        // The wait grows from 3,000 to 3,000 + 19 × 370 = 10,030 microseconds, so that the kills
        // fall at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 370 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Parsing throws if the file is torn, and “kept” is lost if an update ever started from an
        // empty file.
        ASSERT_EQ(Json::parse(Files::read(defaults.path()))[u"kept"].boolean(), true);
    }
}

TEST(UserDefaults, SetsAnUnreadableFileAsideOnlyWhereItCanSaySo)
{
    const QByteArray broken = "{\"recipes.v2\": precious";
    const Scratch scratch;
    UserDefaults defaults(scratch.write("settings.json", broken));
    EXPECT_TRUE(defaults.value("recipes.v2").isNull());
    // Nobody could be told yet where the old file went, so the update is refused and the file
    // keeps its bytes.
    EXPECT_EQ(problemOf([&] { defaults.update("appearance", [](const Json&) { return "light"; }); }),
              "“settings.json” can’t be read, so nothing was saved in it.");
    EXPECT_EQ(Files::read(defaults.path()), broken);

    QStringList told;
    // With a callback that hears the new name, the next update may move the old file away and
    // start afresh.
    defaults.setAsideUnreadable([&](const QString& keptAs) { told.append(keptAs); });
    defaults.update("appearance", [](const Json&) { return "light"; });
    const QStringList aside = Files::list(scratch.path()).filter(".unreadable-");
    EXPECT_EQ(told, aside);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Files::read(aside.first()), broken);
    EXPECT_EQ(UserDefaults(defaults.path()).value("appearance").string(), "light");
}

TEST(UserDefaults, ReadsALargeFileThatIsWholeAndSetsAsideOnlyOneFarLargerThanAnySettings)
{
    const Scratch scratch;
    // Spaces before the closing brace are valid JSON, so size alone must not make this file
    // unreadable.
    const QByteArray large = "{\"recipes.v2\": \"precious\"" + QByteArray(68 * 1024 * 1024, ' ') + "}";
    EXPECT_EQ(UserDefaults(scratch.write("large.json", large)).value("recipes.v2").string(), "precious");

    // Sparse, so that it takes no room: it is never read.
    const QString huge = scratch.write("huge.json", "{\"recipes.v2\": \"precious\"}");
    ASSERT_EQ(::truncate(QFile::encodeName(huge), 300LL * 1024 * 1024), 0);
    UserDefaults defaults(huge);
    EXPECT_TRUE(defaults.value("recipes.v2").isNull());
    defaults.setAsideUnreadable([](const QString&) {});
    defaults.update("appearance", [](const Json&) { return "light"; });
    const QStringList aside = Files::list(scratch.path()).filter(".unreadable-");
    ASSERT_EQ(aside.size(), 1);
    // The file was set aside in full, with its length unchanged.
    EXPECT_EQ(Files::size(aside.first()), 300LL * 1024 * 1024);
}

TEST(UserDefaults, KeepsItselfForItsOwnerAlone)
{
    const Scratch scratch;
    const QString path = scratch.write("settings.json", "{}");
    // Readable by everybody at first. The update has to narrow the permissions as well as save the
    // value.
    ASSERT_EQ(::chmod(QFile::encodeName(path), 0644), 0);
    UserDefaults(path).update("appearance", [](const Json&) { return "light"; });
    EXPECT_EQ(Files::info(path).permissions, 0600);
}

TEST(UserDefaults, ReadsAFileAgainThatAnotherProgramIsRewritingInPlace)
{
    const Scratch scratch;
    const QString path = scratch.write("settings.json", "{\"appearance\": \"li");
    const int reads = ::inotify_init1(IN_CLOEXEC);
    // Reports when somebody who only read the file closes it. The watch is in place before the
    // first read below, which could otherwise go by unseen.
    ASSERT_GE(::inotify_add_watch(reads, QFile::encodeName(path), IN_CLOSE_NOWRITE), 0);
    // Made whole as soon as it has been read once.
    const std::jthread rewriter([&] {
        // Gives up after a minute, so that the thread ends, and with it the test, even if nobody
        // reads the file.
        pollfd watched{.fd = reads, .events = POLLIN, .revents = 0};
        if (::poll(&watched, 1, 60'000) == 1) {
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write("{\"appearance\": \"light\"}\n");
        }
        ::close(reads);
    });

    UserDefaults defaults(path);
    EXPECT_EQ(defaults.value("appearance").string(), "light");
    defaults.update("dock", [](const Json&) { return false; });
    EXPECT_EQ(Files::list(scratch.path()).filter(".unreadable-"), QStringList());
}

TEST(UserDefaults, WaitsForAFileThatAnotherProcessIsWritingInPieces)
{
    const Scratch scratch;
    QByteArray whole = "{\"appearance\": \"light\", \"large\": \"" + QByteArray(40'000, 'a') + "\"}\n";
    const QString path = scratch.write("settings.json", whole);
    constexpr qsizetype piece = 8192;
    // Written before the reading starts; the rest follows in pieces, slower than a write of our own would be.
    for (const qsizetype before : {0, 1, 3}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The reader first meets 0, 8,192 or 24,576 of 40,037 bytes. The rest takes five, four or
        // two more pieces, with 30 milliseconds before each.
        file.write(whole.first(before * piece));
        // Has to come before the fork. Bytes still in the buffer would be copied into the child,
        // and both processes would write them.
        file.flush();
        const pid_t writer = ::fork();
        if (writer == 0) {
            for (qsizetype start = before * piece; start < whole.size(); start += piece) {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                file.write(whole.mid(start, piece));
                file.flush();
            }
            ::_exit(0);
        }
        // Reads while the child is still writing, so neither the empty file nor a part of it may
        // be taken for the final state.
        EXPECT_EQ(UserDefaults(path).value("appearance").string(), "light") << before;
        ::waitpid(writer, nullptr, 0);
    }
    EXPECT_EQ(Files::list(scratch.path()).filter(".unreadable-"), QStringList());
}

TEST(UserDefaults, WaitsForAWriterThatPausesBetweenHalves)
{
    const Scratch scratch;
    const QByteArray whole = "{\"appearance\": \"light\"}\n";
    const QString path = scratch.write("settings.json", whole.first(10));
    const pid_t writer = ::fork();
    if (writer == 0) {
        // The half file lies unchanged for a second and a half, so a short wait without any change
        // doesn't prove that the writer is done.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Append);
        file.write(whole.sliced(10));
        file.close();
        ::_exit(0);
    }
    UserDefaults defaults(path);
    // Setting aside is allowed here, so an update that lost patience would move the half file away
    // and show up in the listing below.
    defaults.setAsideUnreadable([](const QString&) {});
    defaults.update("dock", [](const Json&) { return false; });
    ::waitpid(writer, nullptr, 0);
    // The update must have kept what the other writer added, beside its own change.
    EXPECT_EQ(defaults.value("appearance").string(), "light");
    EXPECT_EQ(Files::list(scratch.path()).filter(".unreadable-"), QStringList());
}

} // namespace
} // namespace parvalo
