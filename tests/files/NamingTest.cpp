/*
 * Checks how names and kinds of files are worked out: the name a recipe gives its output, the free
 * name it gets in a folder, and the sorting of files taken in. Engine::name only computes from a
 * path, so those tests need no files, whereas FreeNames looks at a folder and its tests write each
 * file before they ask for the next name. The length cases all rest on a limit of 255 bytes in
 * UTF-8, not characters. The last test covers the messages of the helper programs.
 */
#include "support/Support.h"

#include "files/FreeNames.h"
#include "files/HelperPrograms.h"
#include "files/Intake.h"
#include "files/OutputName.h"
#include "model/OpCases.h"

#include <QFile>

namespace parvalo {
namespace {

TEST(OutputName, AppliesRenameStepsInOrder)
{
    // Steps work on the stem and leave the extension alone. Text for a replacement divides at its
    // first equals sign, so "draft=a=b" puts "a=b" in place of "draft", and "Draft" stays because
    // case counts. A stem that would be empty or start with a dot gets "file".
    const std::tuple<QList<Step>, QString, QString> cases[] = {
        {{Step(Op::copy)}, "IMG_1.JPG", "IMG_1.JPG"},
        {{Step(Op::copy)}, "README", "README"},
        {{{Op::prefix, "x-"}, Step(Op::upperName)}, "photo.jpg", "X-PHOTO.jpg"},
        {{Step(Op::upperName), {Op::prefix, "x-"}}, "photo.jpg", "x-PHOTO.jpg"},
        {{{Op::prefix, "."}}, "photo.jpg", "file.photo.jpg"},
        {{Step(Op::slug)}, "My Photo_2024 (finál).PNG", "my-photo-2024-finál.PNG"},
        {{{Op::sequence, 4}}, "a.b.c", "007-a.b.c"},
        {{{Op::sequence, 998}}, "a", "1001-a"},
        {{{Op::replaceName, "draft=a=b"}}, "draft-Draft.txt", "a=b-Draft.txt"},
        {{{Op::removeName, "copy"}}, "notes _copy.txt", "notes.txt"},
        {{{Op::removeName, "copy"}}, "copy.txt", "file.txt"},
        {{Step(Op::titleName)}, "éCOLE  du-soir.txt", "École  Du-soir.txt"},
    };
    for (const auto& [steps, input, expected] : cases)
        EXPECT_EQ(Engine::name(workflow(Job::files, steps), "/in/" + input, 3), expected);
}

TEST(OutputName, TakesItsExtensionFromTheKindAndTheOutput)
{
    // The last step that changes the form of the content decides: an array of lines gives .json,
    // but a QR code made from it gives .png. Merging has no say, so the extension of the input
    // stays, capitals included.
    const std::tuple<Job, QList<Op>, QString> cases[] = {
        {Job::image, {Op::jpeg}, "a.jpg"},
        {Job::image, {Op::png}, "a.png"},
        {Job::image, {Op::read}, "a.txt"},
        {Job::image, {Op::extractFields}, "a.csv"},
        {Job::text, {Op::trim}, "a.txt"},
        {Job::text, {Op::array}, "a.json"},
        {Job::text, {Op::array, Op::qr}, "a.png"},
        {Job::image, {Op::read, Op::array}, "a.json"},
        {Job::image, {Op::barcode, Op::array}, "a.txt"},
        {Job::csv, {Op::json}, "a.json"},
        {Job::csv, {Op::tsv}, "a.tsv"},
        {Job::audio, {Op::mp3}, "a.mp3"},
        {Job::document, {Op::extract}, "a.txt"},
        {Job::pdf, {Op::merge}, "a.IN"},
    };
    for (const auto& [job, ops, expected] : cases)
        EXPECT_EQ(Engine::name(Recipe("Test", job, ops), "/in/a.IN", 0), expected);
}

TEST(OutputName, ShortensAStemThatIsTooLongByWholeCharacters)
{
    // Two code points of four bytes each that show as one flag. A cut between them would leave
    // half a flag.
    const QString flag = u"🇫🇷"_s;
    // A letter and a combining accent, three bytes together, which must not be parted either.
    const QString accented = u"e\u0301"_s;
    // ".webp" takes 5 bytes and the room for a number 7, which leaves 255 - 5 - 7 = 243. That
    // holds 243 letters x, 121 of é at two bytes, 81 accented pairs at three, or 30 flags at
    // eight. A stem of 250 needs no cut, because 250 + 5 is exactly 255.
    const struct {
        Job job;
        QString input;
        Op output;
        QString expected; ///< Of at most 255 bytes, with room for " (9999)" where it was cut.
    } cases[] = {
        {Job::image, QString(251, u'x') + ".png", Op::webp, QString(243, u'x') + ".webp"},
        {Job::image, QString(250, u'x') + ".png", Op::webp, QString(250, u'x') + ".webp"},
        {Job::image, QString(127, u'é') + ".png", Op::webp, QString(121, u'é') + ".webp"},
        {Job::image, accented.repeated(90) + ".png", Op::webp, accented.repeated(81) + ".webp"},
        {Job::image, flag.repeated(40) + ".png", Op::webp, flag.repeated(30) + ".webp"},
        {Job::files, QString(251, u'n') + ".txt", Op::copy, QString(251, u'n') + ".txt"},
        {Job::files, "a." + QString(260, u'n'), Op::copy, "a." + QString(260, u'n')}, // Nothing would fit.
    };
    for (const auto& [job, input, output, expected] : cases)
        EXPECT_EQ(Engine::name(Recipe("Test", job, {output}), "/in/" + input, 0), expected) << input;
}

TEST(OutputName, KeepsWhatWasAddedWhenTheNameIsTooLong)
{
    // With ".txt" this is 255 bytes and just fits, so it is the added text that forces the cut.
    const QString stem(251, u'n');
    // 255 - 4 - 7 leaves 244 bytes. "-x" takes 2 of them and "-é" takes 3, so 242 or 241 letters
    // of the old stem remain and the addition stays whole.
    const std::pair<Step, QString> cases[] = {
        {{Op::prefix, "-x"}, "-x" + QString(242, u'n') + ".txt"},
        {{Op::suffix, "-x"}, QString(242, u'n') + "-x.txt"},
        {{Op::suffix, u"-é"_s}, QString(241, u'n') + u"-é.txt"_s},
    };
    for (const auto& [step, expected] : cases)
        EXPECT_EQ(Engine::name(workflow(Job::files, {step}), "/in/" + stem + ".txt", 0), expected) << step.value;
}

TEST(FreeNames, NumberClashesBeforeTheLastExtension)
{
    const Scratch scratch;
    FreeNames names;
    // The third name is asked for outright and takes number 3, so the last "a.tar.gz" has to move
    // on to 4. README has no extension, and its number goes at the end.
    for (const QString name : {"a.tar.gz", "a.tar.gz", "a.tar (3).gz", "a.tar.gz", "README", "README"})
        Files::write(names.next(scratch.path(), name), "");
    EXPECT_EQ(contentsOf(scratch.path()),
              (QStringList{"README", "README (2)", "a.tar (2).gz", "a.tar (3).gz", "a.tar (4).gz", "a.tar.gz"}));
}

TEST(FreeNames, ShortenTheStemWhereTheNumberWouldMakeTheNameTooLong)
{
    const Scratch scratch;
    FreeNames names;
    // Exactly 255 bytes. The first copy keeps the name, and for the next ones the stem gives up
    // the four bytes of " (2)": 251 - 4 = 247.
    const QString longest = QString(251, u'n') + ".txt";
    for (int copy = 0; copy < 3; ++copy)
        Files::write(names.next(scratch.path(), longest), "");
    EXPECT_EQ(contentsOf(scratch.path()),
              (QStringList{QString(247, u'n') + " (2).txt", QString(247, u'n') + " (3).txt", longest}));
}

// As a database named after a long input is.
TEST(FreeNames, ShortenTheStemOfANameThatIsTooLongItself)
{
    const Scratch scratch;
    FreeNames names;
    // 251 + 7 is over the limit, so the stem is cut to 255 - 7 - 7 = 241. The second copy finds
    // room for its number without a further cut.
    for (int copy = 0; copy < 2; ++copy)
        Files::write(names.next(scratch.path(), QString(251, u'n') + ".sqlite"), "");
    // 125 letters of two bytes make 250, and 257 with the extension. Of the 241 bytes left, 120
    // whole letters use 240.
    Files::write(names.next(scratch.path(), QString(125, u'é') + ".sqlite"), "");
    EXPECT_EQ(contentsOf(scratch.path()),
              (QStringList{QString(241, u'n') + " (2).sqlite", QString(241, u'n') + ".sqlite",
                           QString(120, u'é') + ".sqlite"}));
}

TEST(Intake, KeepsRegularFilesOnceAndGroupsThem)
{
    const Scratch scratch;
    const QString photo = scratch.write("PHOTO.JPG", QByteArray(2000, 'x'));
    const QString paper = scratch.write("paper.pdf", QByteArray(48, 'x'));
    QFile::link(photo, scratch.file("link.jpg"));
    // The byte E9 alone isn't valid UTF-8, so this is a name that can't be turned into text
    // without loss.
    const QString latin = scratch.write(Path::fromNative("caf\xE9.jpg"));

    Intake intake(
        {photo, paper, photo, scratch.file("link.jpg"), scratch.folder("folder"), scratch.file("gone"), latin});
    EXPECT_EQ(intake.urls, (QStringList{photo, paper}));
    // The link, the folder, the missing file and the name that isn't UTF-8. The photo given twice
    // is dropped without being counted.
    EXPECT_EQ(intake.rejected, 4);
    EXPECT_FALSE(Intake::suits(latin, Job::files));
    // 2000 + 48 bytes make the 2048 that show as 2 KB.
    EXPECT_EQ(intake.descriptor(), "2 files · 2 KB");
    EXPECT_TRUE(intake.allows(Job::hash));
    EXPECT_FALSE(intake.allows(Job::pdf));
    // Without a scope, a kind must suit every file. A scope that is set decides alone, even though
    // the photo is no PDF.
    intake.scope = Job::pdf;
    EXPECT_TRUE(intake.allows(Job::pdf));
    EXPECT_FALSE(intake.allows(Job::image));
    // An address on the web is no local file and counts as rejected.
    EXPECT_EQ(Intake::fromUrls({QUrl("https://example.org/a.jpg"), QUrl::fromLocalFile(photo)}).rejected, 1);
}

TEST(Intake, ClassifiesByTheLastExtensionInAnyCase)
{
    // Extensions that look alike can differ: "page.html" is text but "page.htm" is a plain file,
    // and "report.pdf.txt" goes by its last part.
    const std::pair<QString, Job> cases[] = {
        {"PHOTO.JPG", Job::image},      {"photo.jpeg", Job::image},     {"photo.gif", Job::files},
        {"archive.zip", Job::files},    {"archive.tar.gz", Job::files}, {"README", Job::files},
        {"notes.markdown", Job::files}, {"page.htm", Job::files},       {"page.html", Job::text},
        {"report.pdf.txt", Job::text},  {"letter.DOCX", Job::document}, {"data.csv", Job::csv},
        {"data.tsv", Job::text},        {"song.aif", Job::audio},       {"clip.m4v", Job::video},
        {"bell.oga", Job::audio},       {"bell.OGG", Job::audio},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(Intake::classify("/nowhere/" + name), kind) << name;
}

TEST(Intake, AnEmptyOneAllowsEveryKindAndSaysSo)
{
    const Intake empty{QStringList()};
    // With no file to object, every kind is open.
    for (const Job job : Job::allCases())
        EXPECT_TRUE(empty.allows(job)) << job.rawValue();
    EXPECT_EQ(empty.descriptor(), "0 files · Zero KB");

    const Scratch scratch;
    EXPECT_EQ(Intake({scratch.write("one.txt", QByteArray(2048, 'x'))}).descriptor(), "1 file · 2 KB");
}

TEST(HelperPrograms, FailWithAMessage)
{
    EXPECT_EQ(problemOf([] { Media::invoke("no-such-program", {}); }),
              "This copy is missing a built-in component. Reinstall the complete app.");
    // The standard program "false" exits with a failure whatever it is given, which leads to the
    // message for a helper that ran but failed.
    EXPECT_EQ(problemOf([] { Media::invoke("false", {}); }),
              "false could not process this selection. Check file format and track availability.");
    EXPECT_EQ(problemOf([] { Media::input("/in/list.m3u8"); }), "Choose a supported audio or video file.");
}

} // namespace
} // namespace parvalo
