/*
 * Turns a chosen file, or the whole batch where the workflow combines files, into what a preview
 * shows. `render` validates the recipe and then either fills the sample in memory with pictures or
 * text, or hands over to `exported`. That one lists new names, or runs the engine into a folder
 * whose ownership the sample carries, so the listed outputs stay usable while a copy of the sample
 * lives. The byte counts gathered on the way feed `change` and the estimate for the batch.
 */
#include "ui/steps/Sample.h"

#include "engine/Engine.h"
#include "engine/ExportRecord.h"
#include "engine/OutputText.h"
#include "files/OutputName.h"
#include "model/OpCases.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/imaging/ImageSource.h"
#include "platform/pdf/Document.h"
#include "processors/image/Code.h"
#include "processors/image/Graphic.h"
#include "processors/image/Prepare.h"
#include "processors/pdf/Raster.h"
#include "ui/kit/Labels.h"

#include <QCollator>

#include <cmath>

namespace parvalo {
namespace {

constexpr qsizetype longestText = 4000;
constexpr double pageEdge = 1000;

bool drawsCode(const Recipe& recipe)
{
    return recipe.hasAny({Op::qr, Op::code128});
}

void fillText(Sample& sample, const QString& text)
{
    // The size counts the UTF-8 bytes of the whole text, while the shown text may be cut, so a
    // long result still reports its full size.
    sample.output = text.toUtf8().size();
    sample.text = text.isEmpty() ? u"(Empty output)"_s : Unicode::prefix(text, longestText);
    if (sample.text.size() < text.size())
        sample.text += u"\n…"_s;
}

void fillPictures(Sample& sample, const Recipe& recipe, const QString& file)
{
    const QByteArray data =
        drawsCode(recipe) ? Engine::code(file, recipe) : Engine::graphic(Engine::prepare(file, recipe), recipe);
    sample.output = data.size();
    // A drawn code has no original picture to compare with, so `before` stays null and
    // `dimensions` unset.
    const auto original = drawsCode(recipe) ? std::nullopt : ImageSource::open(file);
    sample.before = Sample::thumbnail(original);

    const auto document = recipe.has(Op::photoPDF) ? Pdf::Document::fromData(data) : std::nullopt;
    // A photo PDF is shown by its first page and returns here without dimensions. If no page can
    // be had, the data is tried as a picture below.
    if (const auto page = document ? document->page(0) : std::nullopt) {
        sample.after = Engine::raster(*page, pageEdge);
        return;
    }
    const auto result = ImageSource::fromData(data);
    sample.after = Sample::thumbnail(result);
    // Checked before the null image, so that a cancelled run isn't reported as a result that can't
    // be previewed.
    checkCancellation();
    if (sample.after.isNull())
        throw Problem(Labels::cannotPreview);
    // Equal sizes are given once, as "1200 × 800"; otherwise both appear, as "1200 × 800 → 600 ×
    // 400".
    if (const auto from = Sample::pixels(original), to = Sample::pixels(result); from && to)
        sample.dimensions = from == to ? *from : *from + u" → "_s + *to;
}

// Scales the batch's size by the sample's ratio: if 2,000 bytes became 500, a batch of 10,000
// comes to 2,500. The sample's input must not be zero, which `render` checks. A file without info
// gives no estimate rather than one that is too low.
std::optional<qint64> estimate(const Sample& sample, const QStringList& batch)
{
    double bytes = 0;
    for (const QString& file : batch) {
        checkCancellation();
        const auto info = Files::tryInfo(file);
        if (!info)
            return {};
        bytes += double(info->size);
    }
    const double total = bytes * double(sample.output) / double(sample.input);
    // As a double the largest qint64 rounds up to 2^63, so `>=` also turns away that value, which
    // llround couldn't return.
    if (total >= double(std::numeric_limits<qint64>::max()))
        return {};
    return std::llround(total);
}

/// As a file manager lists them: "Page 1", "page 2", "page 10".
QStringList sortedByName(QStringList paths)
{
    // The C locale has no collation, and would ignore both options.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Only names are compared, not folders. Names that differ just in case compare equal, and the
    // stable sort keeps them in the order they came.
    std::stable_sort(paths.begin(), paths.end(), [&](const QString& left, const QString& right) {
        return collator.compare(Path::name(left), Path::name(right)) < 0;
    });
    return paths;
}

QString listing(const QStringList& files, const std::function<QString(qsizetype)>& addition)
{
    QStringList lines;
    for (qsizetype index = 0; index < files.size(); ++index) {
        checkCancellation();
        lines.append(Path::name(files[index]) + addition(index));
    }
    return lines.join(u'\n');
}

} // namespace

PreviewFolder::PreviewFolder()
    : PrivateFolder(u"LocalPreview-")
{
}

Sample Sample::render(const Recipe& recipe, const QString& file, const QStringList& batch)
{
    recipe.validate();
    // The results of other jobs are files, so those workflows take the export route.
    if (recipe.job != Job::image && recipe.job != Job::text && recipe.job != Job::csv)
        return exported(recipe, file, batch);

    const Files::Info info = Files::info(file);
    if (!info.isRegular())
        throw Problem(u"Select regular files only."_s);
    Sample sample{.input = info.size};
    // An image workflow that writes text is shown as text, while a text or CSV workflow that draws
    // a code is shown as a picture.
    const bool changesPicture = recipe.job == Job::image && !recipe.writesText();
    if (changesPicture || drawsCode(recipe))
        fillPictures(sample, recipe, file);
    else
        fillText(sample, Engine::string(file, recipe));
    // The total is worth giving only for several files, and an input of at least one byte keeps
    // `estimate` from dividing by zero.
    if (changesPicture && batch.size() >= 2 && sample.input >= 1)
        sample.total = estimate(sample, batch);
    return sample;
}

Sample Sample::exported(const Recipe& recipe, const QString& selected, const QStringList& batch)
{
    if (recipe.has(Op::protect))
        throw Problem(u"Protected exports require a password at run time."_s);
    const QStringList files = Recipes::groupPreview(recipe) ? batch : QStringList{selected};
    Sample sample;
    for (const QString& file : files)
        sample.input += Files::info(file).size;

    // Without a zip or an inventory nothing is run here: each line pairs a file's name with the
    // one the engine would give it, and the output size equals the input.
    if (recipe.job == Job::files && !recipe.hasAny({Op::zip, Op::inventory})) {
        sample.output = sample.input;
        sample.text = listing(
            files, [&](qsizetype index) -> QString { return u" → "_s + Engine::name(recipe, files[index], index); });
        return sample;
    }

    // The sample owns the folder before the engine runs, so an exception from here on also lets go
    // of the folder.
    sample.owner = std::make_shared<PreviewFolder>();
    const QString results = Engine::run(recipe, files, sample.owner->path());
    sample.output = ExportRecord::size(results);
    const QStringList outputs = Files::list(results);
    if (outputs.isEmpty())
        throw Problem(u"No previewable output."_s);
    // For a zip, the names of the files that went in are listed, and `outputs` stays empty.
    if (recipe.has(Op::zip))
        sample.text = listing(files, [](qsizetype) { return QString(); });
    else
        sample.outputs = sortedByName(outputs);
    return sample;
}

QImage Sample::thumbnail(const std::optional<ImageSource>& source)
{
    return source ? source->thumbnail(thumbnailEdge) : QImage();
}

std::optional<QString> Sample::pixels(const std::optional<ImageSource>& source)
{
    if (!source)
        return {};
    return u"%1 × %2"_s.arg(source->size().width()).arg(source->size().height());
}

QString Sample::change() const
{
    if (input < 1)
        return u"New output"_s;
    // From 200 to 100 bytes gives -50, "50% smaller". From 1,000 to 1,004 gives 0.4, which rounds
    // to 0 and reads "Similar size".
    const qint64 percent = std::llround(double(output - input) * 100 / double(input));
    if (percent == 0)
        return u"Similar size"_s;
    return QString::number(std::abs(percent)) + (percent > 0 ? u"% larger"_s : u"% smaller"_s);
}

bool Recipes::groupPreview(const Recipe& recipe)
{
    return recipe.hasAny({Op::merge, Op::comparePDF, Op::joinAudio, Op::joinVideo}) || recipe.job == Job::files
           || recipe.job == Job::hash;
}

std::optional<Op> Recipes::resultStep(const Recipe& recipe)
{
    // Searches from the end, so a text step followed by two renames answers the text step. A
    // pipeline that is empty or holds only renames answers nothing.
    for (auto step = recipe.pipeline.crbegin(); step != recipe.pipeline.crend(); ++step) {
        if (step->kind() != Op::Group::rename)
            return step->op;
    }
    return {};
}

} // namespace parvalo
