/*
 * Covers Sample::render, which runs a workflow for a preview, and the texts that describe the
 * result. It takes the workflow, the file to preview and the whole batch; the batch serves to
 * estimate the total size, or is itself the input for workflows that work on all files together.
 * Depending on the workflow the result is a shortened text, a picture before and after, or a list
 * of written files. Those files lie in a temporary folder held by owner, which lasts until the
 * last copy of the Sample is gone.
 */
#include "ui/steps/Sample.h"

#include "model/OpCases.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"

#include <QDir>

namespace parvalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares by name only, because the files lie in a temporary folder whose path the tests do not
// know.
QStringList namesOf(const Sample& sample)
{
    QStringList names;
    for (const QString& output : sample.outputs)
        names.append(Path::name(output));
    return names;
}

// Looks through the whole temporary folder, so a preview still held anywhere at that moment would
// be listed too.
QStringList previewFolders()
{
    return QDir::temp().entryList({u"LocalPreview-*"_s});
}

TEST(Sample, DescribesTheChangeInSize)
{
    // With an input of 0 there is no percentage to give. Otherwise it is rounded: 5 more on 1000
    // is 0.5% and becomes 1%, while 4 more is 0.4%, becomes 0 and reads as similar.
    const std::tuple<qint64, qint64, QString> cases[] = {
        {0, 10, u"New output"_s},
        {1000, 1005, u"1% larger"_s},
        {1000, 1004, u"Similar size"_s},
        {1000, 500, u"50% smaller"_s},
    };
    for (const auto& [input, output, expected] : cases)
        EXPECT_EQ((Sample{.input = input, .output = output}.change()), expected);
}

TEST(Sample, ShowsTheFirst4000CharactersOfAText)
{
    const Scratch scratch;
    // Each face takes two UTF-16 units, so 4000 of them are 8000 units in a QString. The limit
    // counts characters: 4000 are shown whole, and one more is cut without splitting a face.
    const QString faces = u"🙂"_s.repeated(4000);
    const std::pair<QString, QString> cases[] = {
        {u" "_s, u"(Empty output)"_s}, {faces, faces}, {faces + u'x', faces + u"\n…"_s}};
    for (int index = 0; const auto& [text, shown] : cases) {
        const QString file = scratch.write(u"%1.txt"_s.arg(++index), text.toUtf8());
        const Sample sample = Sample::render(workflow(Job::text, {Step(Op::trim)}), file, {file, file});
        EXPECT_EQ(sample.text, shown);
        // The size is that of the full result, not of the shortened text: the last case has 4000 ×
        // 4 + 1 = 16,001 bytes.
        EXPECT_EQ(sample.output, text.trimmed().toUtf8().size());
        EXPECT_FALSE(sample.total);
    }
}

TEST(Sample, ComparesPicturesAndEstimatesTheBatchFromItsSizes)
{
    const Scratch scratch;
    const QString file = savedPng(scratch, quarteredPicture({2400, 1200}));
    // Twice the size of the first file, so the batch is three times as large and the estimate
    // three times the output. The contents are no picture, which shows that only the size is used.
    const QString other = scratch.write(u"other.png"_s, QByteArray(2 * Files::size(file), 'x'));
    const Recipe shrink = workflow(Job::image, {Step(Op::resize, 600), Step(Op::png)});

    const Sample sample = Sample::render(shrink, file, {file, other});
    // The picture from before is scaled down for display, while dimensions gives the real size.
    EXPECT_EQ(sample.before.size(), QSize(1200, 600));
    EXPECT_EQ(sample.after.size(), QSize(600, 300));
    EXPECT_EQ(sample.dimensions, u"2400 × 1200 → 600 × 300"_s);
    EXPECT_EQ(sample.total, 3 * sample.output);
    // A file that is gone gives no estimate, but the preview still succeeds.
    EXPECT_FALSE(Sample::render(shrink, file, {file, scratch.file(u"gone.png"_s)}).total);

    // An unchanged size is given once, without an arrow, and a batch of one file needs no
    // estimate.
    const Sample same = Sample::render(workflow(Job::image, {Step(Op::jpeg)}), file, {file});
    EXPECT_EQ(same.dimensions, u"2400 × 1200"_s);
    EXPECT_FALSE(same.total);

    // A PDF made from a picture is shown as a drawn page, whose pixels say nothing about the
    // result, so no dimensions are given.
    const Sample page = Sample::render(workflow(Job::image, {Step(Op::photoPDF)}), file, {file});
    EXPECT_EQ(page.after.width(), 1000);
    EXPECT_FALSE(page.dimensions);

    const Sample code = Sample::render(workflow(Job::text, {Step(Op::qr)}), scratch.write(u"link.txt"_s, "hello"), {});
    EXPECT_TRUE(code.before.isNull() && !code.after.isNull() && !code.dimensions);

    QFile::link(file, scratch.file(u"link.png"_s));
    EXPECT_EQ(problemOf([&] { Sample::render(shrink, scratch.file(u"link.png"_s), {}); }),
              u"Select regular files only."_s);
}

TEST(Sample, PreviewsEveryPictureFormat)
{
    for (const Op op : Op::byJob(Job::image)) {
        // Only operations that write a picture are left; the others have nothing to show in after.
        if (op.tool().kind != Op::Group::output || op.writesText() || op.isAI())
            continue;
        EXPECT_FALSE(Sample::render(workflow(Job::image, {Step(op)}), photo(u"grass"), {}).after.isNull())
            << op.rawValue();
    }
}

TEST(Sample, KeepsExportedFilesInOrderUntilItsLastCopyGoes)
{
    const Scratch scratch;
    // Eleven pages bring two-digit numbers. Sorted as plain text, 10 and 11 would come before 2,
    // and the last output would be page 9.
    const QString file = scratch.write(u"a.pdf"_s, pdfSaying(QByteArrayList(11, "Page")));
    std::optional<Sample> first = Sample::render(workflow(Job::pdf, {Step(Op::split)}), file, {file, file});
    ASSERT_EQ(first->outputs.size(), 11);
    EXPECT_THAT(Path::stem(first->outputs.last()).toStdString(), testing::EndsWith("11"));
    EXPECT_EQ(first->input, Files::size(file));
    EXPECT_EQ(Files::info(first->owner->path()).permissions, 0700);

    // The first Sample gives up its hold here, and the files must remain because the copy still
    // has them. Only reset removes the last hold.
    std::optional<Sample> copy = std::exchange(first, {});
    EXPECT_TRUE(Files::exists(copy->outputs.first()));
    copy.reset();
    // There are 11 pages, so asking for page 12 fails. The check for leftover folders at the end
    // covers this failure and the next one as well.
    EXPECT_NE(problemOf([&] { Sample::render(workflow(Job::pdf, {Step(Op::page, 12)}), file, {}); }),
              u"(no problem)"_s);
    EXPECT_EQ(problemOf([&] { Sample::render(workflow(Job::pdf, {Step(Op::protect)}), file, {}); }),
              u"Protected exports require a password at run time."_s);
    EXPECT_THAT(previewFolders(), IsEmpty());
}

TEST(Sample, PreviewsADocumentByTheFilesItsWorkflowWrites)
{
    const Scratch scratch;
    const QString note = scratch.write(u"note.rtf"_s, R"({\rtf1\ansi Minutes\par})");
    const Op outputs[] = {Op::docPDF, Op::markdownText, Op::word};
    for (const Op op : outputs) {
        const Sample sample = Sample::render(workflow(Job::document, {Step(op)}), note, {note});
        ASSERT_EQ(sample.outputs.size(), 1) << op.rawValue();
        EXPECT_EQ(Path::stem(sample.outputs.first()), u"note"_s);
        // The preview stands entirely in the written file; text and pictures stay empty.
        EXPECT_TRUE(sample.text.isEmpty() && sample.before.isNull() && sample.after.isNull());
        EXPECT_EQ(sample.output, Files::size(sample.outputs.first()));
    }
}

TEST(Sample, RunsWholeBatchWorkflowsOnAllTheFiles)
{
    const Scratch scratch;
    // Chosen in the order b, a, so that sorting by name would show: the merged pages have to read
    // One, Two.
    const QStringList files{scratch.write(u"b.pdf"_s, pdfSaying({"One"})),
                            scratch.write(u"a.pdf"_s, pdfSaying({"Two"}))};
    const auto render = [&](Job job, Step step) { return Sample::render(workflow(job, {step}), files[0], files); };

    EXPECT_THAT(pdfPageTexts(render(Job::pdf, Step(Op::merge)).outputs.value(0)), ElementsAre(u"One"_s, u"Two"_s));
    EXPECT_EQ(namesOf(render(Job::pdf, Step(Op::comparePDF))).size(), 1);
    EXPECT_THAT(namesOf(render(Job::files, Step(Op::inventory))), ElementsAre(u"Inventory.csv"_s));
    const Sample manifest = render(Job::hash, Step(Op::sha));
    ASSERT_THAT(namesOf(manifest), ElementsAre(u"SHA256.txt"_s));
    // The manifest has one line for each file of the batch, not just for the previewed one.
    EXPECT_EQ(Files::readText(manifest.outputs.first()).split(u'\n', Qt::SkipEmptyParts).size(), 2);

    // An archive is previewed by the names it would hold, with no file among the outputs.
    const Sample archive = render(Job::files, Step(Op::zip));
    EXPECT_EQ(archive.text, u"b.pdf\na.pdf"_s);
    EXPECT_THAT(archive.outputs, IsEmpty());

    const Sample renamed = render(Job::files, Step(Op::prefix, u"x-"_s));
    EXPECT_EQ(renamed.text, u"b.pdf → x-b.pdf\na.pdf → x-a.pdf"_s);
    // Renaming changes no contents, so there is no folder to hold and the size stays the same.
    EXPECT_TRUE(!renamed.owner && renamed.output == renamed.input);
}

} // namespace
} // namespace parvalo
