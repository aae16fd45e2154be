/*
 * Runs whole recipes of one step through the engine and looks at the files they leave: sorted
 * copies, extracted and new archives, and lists of sizes, checksums and duplicates. Archives that
 * no archiver would make are put together byte by byte from ZipEntry values by zipOf. The fixture
 * sends all results below one folder, so a test can tell that a refused archive left nothing
 * there. Each run returns a folder with its own results alone, which lets a test run several steps
 * in turn.
 */
#include "support/Support.h"

#include "engine/Engine.h"
#include "model/OpCases.h"
#include "platform/archive/DiskSpace.h"

#include <QDataStream>
#include <QFile>
#include <QScopeGuard>

namespace parvalo {
namespace {

// For a link, the content is the path it points to.
struct ZipEntry {
    QByteArray name;
    QByteArray content;
    bool isLink = false;
    std::optional<quint32> declaredSize; ///< Deflated, and said to be of this size.
};

// The checksum that ZIP stores, worked out bit by bit from the lowest up. Starting from all ones
// and inverting at the end gives 0 for no bytes.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = ~0u;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0);
    }
    return ~crc;
}

// Writes the fields in order with no padding. Each takes the width of its type, so callers cast
// every number whose type isn't already the one the format needs.
template <class... Fields>
QByteArray packed(Fields... fields)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << fields);
    return bytes;
}

/// An archive written by hand, because no archiver would store such names or sizes. Uncompressed, but for an entry
/// with a declared size.
QByteArray zipOf(const QList<ZipEntry>& entries)
{
    QByteArray body;
    QByteArray directory;
    for (const auto& [name, content, isLink, declaredSize] : entries) {
        // Without the length in front, the header of the stream and its checksum at the end.
        const QByteArray data = declaredSize ? qCompress(content).sliced(6).chopped(4) : content;
        // The 26 bytes that the local header and the directory share. The second field holds the
        // flags in its low half and the method in its high half, where 8 means deflated. The
        // checksum is that of the unpacked content, even when the data is deflated.
        const QByteArray common = packed(quint16(declaredSize ? 20 : 10), quint32(declaredSize ? 8 << 16 : 0),
                                         quint32(0x50210000), crc32(content), quint32(data.size()),
                                         declaredSize.value_or(content.size()), quint16(name.size()), quint16(0));
        const quint32 mode = isLink ? 0120777 : 0100644;
        // The size of the body is the offset of this entry's local header, so this has to come
        // before the body grows. The file mode, which alone marks a link, goes in the upper half
        // of the attributes.
        directory += "PK\1\2" + packed(quint16(0x031E)) + common
                     + packed(quint16(0), quint32(0), quint32(mode << 16), quint32(body.size())) + name;
        body += "PK\3\4" + common + name + data;
    }
    const auto count = quint16(entries.size());
    // The entry count appears twice, for this disk and for all of them. The directory begins where
    // the body ends, so the body's size is its offset.
    return body + directory + "PK\5\6"
           + packed(quint32(0), count, count, quint32(directory.size()), quint32(body.size()), quint16(0));
}

class Organise : public testing::Test {
protected:
    QString run(Op op, const QStringList& files)
    {
        // The recipe's job has to suit the step's tool, and checksum steps belong to a job of
        // their own.
        return Engine::run(Recipe("Test", op.tool().suits(Job::hash) ? Job::hash : Job::files, {op}), files, out);
    }

    const Scratch scratch;
    const QString out = scratch.folder("out");
};

TEST_F(Organise, SortsCopiesIntoFoldersByKindAndByMonth)
{
    const QStringList files{scratch.write("a/x.png"), scratch.write("b/x.png"), scratch.write("y.7z")};
    EXPECT_EQ(contentsOf(run(Op::byType, files)),
              (QStringList{"Images", "Images/x (2).png", "Images/x.png", "Other", "Other/y.7z"}));

    // In Paris it is April already.
    runProgram("touch", {"-d", "2024-03-31T23:30:00Z", files.last()});
    // 23:30 UTC is 01:30 the next day at two hours ahead, so both the month and the name must come
    // from local time.
    EXPECT_EQ(contentsOf(run(Op::byMonth, {files.last()})), (QStringList{"2024-04", "2024-04/y.7z"}));
    EXPECT_EQ(contentsOf(run(Op::dateName, {files.last()})), QStringList{"2024-04-01 01.30.00.7z"});
}

TEST_F(Organise, UnzipsEachArchiveIntoAFolderOfItsOwn)
{
    // The second name isn't valid UTF-8 and is read in code page 437, where this byte is é. The
    // first is UTF-8 without a flag that says so.
    const QByteArray archive = zipOf({{"d/é.txt", "hello"}, {"old\x82", "437"}, {"link", "d/é.txt", true}});
    const QString results =
        run(Op::unzip, {scratch.write("a/notes.zip", archive), scratch.write("notes.ZIP", archive)});
    // Both archives are called notes but for the case of the suffix, so the second folder gets a
    // number.
    EXPECT_EQ(contentsOf(results + "/notes (2)"), (QStringList{"d", "d/é.txt", "link", "oldé"}));
    EXPECT_EQ(Files::read(results + "/notes/link"), "hello");
}

TEST_F(Organise, RefusesArchivesThatPointOutsideBeforeWritingThere)
{
    const QByteArray outside = scratch.folder("outside").toUtf8();
    // In turn: an absolute path, a climb with dots, a file written through a linked folder, a file
    // written over a link, a link that only points outside, and one whose target doesn't even
    // exist.
    const QList<ZipEntry> cases[] = {
        {{outside + "/planted", "x"}},
        {{"a/../../../../outside/planted", "x"}},
        {{"link", outside, true}, {"link/planted", "x"}},
        {{"link", outside + "/planted", true}, {"link", "x"}},
        {{"link", outside, true}},
        {{"dangling", "../nowhere", true}},
    };
    for (const QList<ZipEntry>& entries : cases) {
        const Scratch input;
        EXPECT_EQ(problemOf([&] { run(Op::unzip, {input.write("a.zip", zipOf(entries))}); }),
                  "a.zip — This archive points outside its folder, so it wasn’t extracted.");
        // The archive lies in a scratch folder of its own, so this listing shows anything that was
        // extracted, in or out of place.
        EXPECT_EQ(contentsOf(scratch.path()), (QStringList{"out", "outside"}));
    }
}

TEST_F(Organise, RefusesDamagedArchives)
{
    const QByteArray whole = zipOf({{"a", "hello"}, {"b", "world"}});
    // More than is unpacked in one go, so that some is written before the end shows the size to be wrong.
    const QByteArray understated = zipOf({{"a", QByteArray(1'000'000, 'x'), false, 1'000}});
    // The first 36 bytes are one complete entry, 30 of header, 1 of name and 5 of content, with no
    // directory after it. Changing "hello" leaves a checksum that no longer matches.
    for (const QByteArray& bytes :
         {QByteArray("junk"), whole.first(36), QByteArray(whole).replace("hello", "jello"), understated}) {
        const Scratch input;
        EXPECT_TRUE(problemOf([&] { run(Op::unzip, {input.write("a.zip", bytes)}); }).contains("could not process"));
        EXPECT_EQ(contentsOf(out), QStringList());
    }
    EXPECT_EQ(problemOf([&] { run(Op::unzip, {scratch.write("a.7z")}); }), "a.7z — Choose ZIP archives to unzip.");
}

TEST_F(Organise, UnzipsOnlyWhatLeavesRoomOnTheDisk)
{
    constexpr qint64 gigabyte = qint64(1) << 30;
    constexpr qint64 size = 600'000;
    const QString archive = scratch.write("in/a.zip", zipOf({{"a", QByteArray(size, 'x')}}));
    // The measure is shared by the whole process and would otherwise stay replaced for later
    // tests.
    const auto restore = qScopeGuard([] { Archive::setDiskSpace({}); });
    struct Case {
        qint64 total;
        qint64 free;      ///< Before the archive's folder takes its share:
        int takenPerByte; ///< what each byte written there takes of it.
        bool fits;
    };
    constexpr qint64 stick = 2 * gigabyte;
    // What must stay free is 5 % of the disk or 1 GB, whichever is less. The pairs that differ by
    // one byte sit on either side of that limit.
    const Case cases[] = {
        {100 * gigabyte, gigabyte + size, 1, true}, // At most 1 GB stays free,
        {100 * gigabyte, gigabyte + size - 1, 1, false},
        {10 * gigabyte, 10 * gigabyte / 20 + size, 1, true}, // and 5 % of a smaller disk.
        {10 * gigabyte, 10 * gigabyte / 20 + size - 1, 1, false},
        {stick, stick / 20 + size, 1, true},
        {stick, stick / 20 + size - 1, 1, false},
        {stick, stick / 20 - 1, 1, false},
        {10 * gigabyte, 10 * gigabyte / 20 + size + 100'000, 3, false}, // As when another program fills the disk too.
    };
    for (const auto& [total, free, takenPerByte, fits] : cases) {
        // Measures afresh on each call, so the space shrinks as the archive unpacks. In the last
        // case 700,000 bytes are to spare at first, enough for the 600,000, but at 3 for each byte
        // the writing would take 1,800,000. A single check beforehand would let it pass.
        Archive::setDiskSpace([=](const QString& folder) {
            qint64 written = 0;
            for (const QString& item : Files::listRecursively(folder))
                written += Files::info(item).size;
            return Archive::DiskSpace{free - takenPerByte * written, total};
        });
        const QString problem = problemOf([&] {
            EXPECT_EQ(contentsOf(run(Op::unzip, {archive})), (QStringList{"a", "a/a"}));
        });
        EXPECT_EQ(problem, fits ? "(no problem)"
                                : "a.zip — This archive would leave too little room on the disk, so it "
                                  "wasn’t extracted.")
            << free;
        EXPECT_EQ(contentsOf(out).isEmpty(), !fits); // Nothing is left of a refused one.
        // The next case must find the folder empty again.
        Files::remove(out);
        Files::createFolders(out);
    }
}

TEST_F(Organise, ArchivesAndListsTheWholeBatch)
{
    const QStringList files{scratch.write("a/-clip.mov", "1"), scratch.write("b/-clip.mov", "22"),
                            scratch.write("q\".txt")};
    const QString archived = run(Op::zip, files);
    EXPECT_EQ(contentsOf(archived), QStringList{"Archive.zip"});
    // Files of one name are told apart by their place in the batch. The name starts with a dash,
    // which must not be taken for an option.
    EXPECT_EQ(runProgram("unzip", {"-p", archived + "/Archive.zip", "0002--clip.mov"}).output, "22");
    EXPECT_EQ(Files::read(run(Op::inventory, files) + "/Inventory.csv"),
              "File,Bytes\n\"-clip.mov\",1\n\"-clip.mov\",2\n\"q\"\".txt\",0");
}

TEST_F(Organise, ManifestsSatisfyTheStandardTools)
{
    // The large file is one byte over 1 MiB. The last name holds a line break followed by what
    // could pass for a manifest line, so it has to be escaped.
    const QStringList files{scratch.write("in/empty"), scratch.write("in/large", QByteArray((1 << 20) + 1, 'x')),
                            scratch.write("in/back\\slash", "1"), scratch.write("in/forged\n00  a\\b", "2")};
    for (const auto& [op, bits] : {std::pair{Op::sha, "256"}, {Op::sha512, "512"}}) {
        const QString results = run(op, files);
        EXPECT_EQ(contentsOf(results), QStringList{u"SHA%1.txt"_s.arg(bits)}); // The inputs are not copied.
        const QString manifest = results + u"/SHA%1.txt"_s.arg(bits);
        // Four lines with no break after the last. An unescaped break in a name would make it 4.
        EXPECT_EQ(Files::read(manifest).count('\n'), 3);
        // The manifest holds bare names, so the check runs inside the input folder. Strict mode
        // also fails on badly formed lines.
        const QStringList check{"-C", scratch.file("in"), u"sha%1sum"_s.arg(bits), "--check", "--strict", manifest};
        EXPECT_EQ(runProgram("env", check).status, 0);
    }
}

TEST_F(Organise, ReportsDuplicatesInBlocks)
{
    const QStringList files{scratch.write("z", "1"), scratch.write("b", "2"), scratch.write("a", "1"),
                            scratch.write("c", "2"), scratch.write("d", "3")};
    // A blank line parts the blocks, and files in a block keep the order of the batch, z before a.
    // The file without a double is left out.
    EXPECT_EQ(Files::readText(run(Op::duplicates, files) + "/Duplicates.txt"),
              QStringList({files[1], files[3], "", files[0], files[2]}).join('\n'));
    EXPECT_EQ(Files::read(run(Op::duplicates, files.first(2)) + "/Duplicates.txt"), "No duplicates found.");
}

} // namespace
} // namespace parvalo
