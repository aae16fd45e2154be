/*
 * Runs the engine on real files in a scratch folder and checks what it leaves in the output
 * folder. The fixture's run() uses a recipe with a single copy step, and the progress callback
 * lets a test look at the folder, or cancel, while the run is going on. The rule behind most
 * checks is that a run either publishes one finished folder or leaves the output folder empty.
 */
#include "support/Support.h"

#include "engine/Engine.h"
#include "files/TemporaryFolders.h"
#include "model/Brand.h"
#include "model/OpCases.h"
#include "platform/base/Regex.h"

#include <QDir>
#include <QFile>

namespace parvalo {
namespace {

class EngineRun : public testing::Test {
protected:
    QString run(const QStringList& files, const Engine::Progress& progress = {})
    {
        return Engine::run(Recipe("Copy", Job::files, {Op::copy}), files, out, {}, progress);
    }

    // Stands before `out`, because members are initialised in the order of declaration and `out`
    // is a folder made inside this one.
    const Scratch scratch;
    const QString out = scratch.folder("out");
};

TEST_F(EngineRun, WorksInAPrivateFolderAndPublishesItAtTheEnd)
{
    // Two inputs share a name, one name starts with a dash and contains a line break, and one has
    // 255 characters, the longest that common file systems take.
    const QStringList files{scratch.write("a/photo.jpg", "1"), scratch.write("b/photo.jpg", "2"),
                            scratch.write("-line\nbreak", "3"), scratch.write(QString(255, u'n'), "4")};
    QStringList reports;
    const QString results = run(files, [&](qsizetype index, const QString& name) {
        reports.append(QString::number(index) + ' ' + name.left(10));
        // At this moment the output folder may hold nothing but the hidden working folder, which
        // its owner alone can open (0700).
        const QStringList items = Files::list(out);
        ASSERT_EQ(items.size(), 1);
        EXPECT_TRUE(Path::name(items.first()).startsWith(".workflow-"));
        EXPECT_EQ(Files::info(items.first()).permissions, 0700);
    });

    // The files have the indices 0 to 3, and one more report with index 4 announces the final
    // step. Names are cut to ten characters, so "-line\nbreak" loses its "k".
    EXPECT_EQ(reports, (QStringList{"0 photo.jpg", "1 photo.jpg", "2 -line\nbrea", "3 nnnnnnnnnn", "4 Finalising"}));
    EXPECT_EQ(Files::list(out), QStringList{results});
    EXPECT_TRUE(Regex("Parvalo [0-9A-F]{8}").matchesWhole(Path::name(results)));
    EXPECT_EQ(contentsOf(results), (QStringList{"-line\nbreak", QString(255, u'n'), "photo (2).jpg", "photo.jpg"}));
    // The content shows which file was renamed: the first photo.jpg in the list keeps its name and
    // the second gets the number.
    EXPECT_EQ(Files::read(results + "/photo (2).jpg"), "2");
}

TEST_F(EngineRun, AFailureNamesTheFileAndLeavesNothing)
{
    const QString good = scratch.write("good.txt");
    // The name has 2 + 253 = 255 characters, and its stem is the single letter "a". The last case
    // below passes this file twice, so the second copy needs " (2)", which would make 259.
    const QString longExtension = "a." + QString(253, u'n'); // No shorter stem makes room for a number.
    // The link leads to a regular file and is still refused, so it is the link itself that is
    // judged and not its target.
    QFile::link(good, scratch.file("link.txt"));
    const std::pair<QStringList, QString> cases[] = {
        {{}, "Select files."},
        {{good, scratch.folder("notes")}, "notes — Select regular files only."},
        {{good, scratch.file("link.txt")}, "link.txt — Select regular files only."},
        {{good, scratch.file("gone")}, "gone — “gone” couldn’t be opened. No such file or directory."},
        {{scratch.write(longExtension), scratch.file(longExtension)},
         longExtension + " — “a (2)." + longExtension.sliced(2) + "” couldn’t be saved. File name too long."},
    };
    for (const auto& [files, message] : cases) {
        EXPECT_EQ(problemOf([&] { run(files); }), message);
        // In the later cases the file that fails comes second, so what was done for the first must
        // be gone as well.
        EXPECT_EQ(contentsOf(out), QStringList());
    }
    EXPECT_EQ(problemOf([&] { Engine::run(Recipe("Empty", Job::files), {good}, out); }),
              "Choose between 1 and 32 steps with distinct IDs.");
}

TEST_F(EngineRun, ShortensNamesThatWouldBeTooLongAndGoesOnWithTheBatch)
{
    // With ".txt" the name has 251 + 4 = 255 characters and just fits, but ".json" would make it
    // 256. The stem is cut to 243, so even the numbered result has only 243 + 4 + 5 = 252.
    const QString longest = QString(251, u'x');
    const QStringList files{scratch.write("a.txt", "1"), scratch.write("one/" + longest + ".txt", "2"),
                            scratch.write("two/" + longest + ".txt", "3"), scratch.write("b.txt", "4")};
    const QString results = Engine::run(Recipe("List", Job::text, {Op::array}), files, out);
    const QString shortened = QString(243, u'x');
    EXPECT_EQ(contentsOf(results), (QStringList{"a.json", "b.json", shortened + " (2).json", shortened + ".json"}));
    EXPECT_EQ(Files::read(results + "/" + shortened + " (2).json"), "[\"3\"]");
}

TEST_F(EngineRun, RemovesTheTemporaryFoldersThatKilledProcessesLeft)
{
    const QString ours = Brand::command() + u'-';
    FolderHolder killed(QDir::tempPath(), ours);
    FolderHolder living(QDir::tempPath(), ours);
    const QString abandoned = killed.folders().first();
    Files::write(Path::join(abandoned, "in.png"), "a person's picture");
    // This folder belongs to the test's own process, which is alive, so the run below must spare
    // it like the one of `living`.
    const PrivateFolder inUse = Engine::temporaryFolder();
    EXPECT_TRUE(Path::name(inUse.path()).startsWith(ours));
    const QString others = scratch.folder("others");
    FolderHolder elsewhere(others, ours); // Only the temporary folder is looked in.

    killed.kill();
    elsewhere.kill();
    // Clearing up is part of an ordinary run, so the holders have to be killed before this line.
    run({scratch.write("a.txt")});
    EXPECT_FALSE(Files::exists(abandoned));
    EXPECT_TRUE(Files::exists(living.folders().first()));
    EXPECT_TRUE(Files::exists(inUse.path()));
    EXPECT_EQ(Files::list(others).size(), 1);
}

TEST_F(EngineRun, CancellingAtAnyPointLeavesNothing)
{
    const QStringList files{scratch.write("1", "1"), scratch.write("2", "2")};
    // With two files, 0 and 1 are the reports for the files and 2 is the final step, so the last
    // round cancels when both files are done but nothing is published yet.
    for (const qsizetype moment : {0, 1, 2}) {
        // Each round needs a source of its own, since a stop that was requested can't be taken
        // back.
        std::stop_source stop;
        const CancellationScope scope(stop.get_token());
        const auto cancel = [&](qsizetype index, const QString&) {
            if (index == moment)
                stop.request_stop();
        };
        EXPECT_THROW(run(files, cancel), Cancelled);
        EXPECT_EQ(contentsOf(out), QStringList());
    }
}

} // namespace
} // namespace parvalo
