/*
 * Turns the files of one workflow into results inside the staging folder. process() is called once
 * per file and either writes a result at once or collects what the whole run needs; finish() must
 * follow the last file, because PDFs, joined or zipped files, combined tables and checksum reports
 * are written only there. Both methods test the recipe in the same way, so a change to one needs
 * the other.
 */
#include "engine/Run.h"

#include "engine/ImageAI.h"
#include "engine/OutputText.h"
#include "files/OutputName.h"
#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "processors/documents/Documents.h"
#include "processors/image/Code.h"
#include "processors/image/Pictures.h"
#include "processors/media/Convert.h"
#include "processors/organise/Batch.h"
#include "processors/organise/Checksums.h"
#include "processors/organise/Organise.h"
#include "processors/pdf/PDFRun.h"
#include "processors/text/TableFiles.h"

namespace parvalo::Engine {
namespace {

bool isMediaBatch(const Recipe& recipe)
{
    return recipe.hasAny({Op::joinAudio, Op::joinVideo, Op::zip, Op::inventory});
}

} // namespace

// The recipe is kept by reference and must outlive the run.
Run::Run(const Recipe& recipe, QString staging)
    : m_recipe(recipe)
    , m_staging(std::move(staging))
{
}

void Run::process(const QString& file)
{
    if (!Files::info(file).isRegular())
        throw Problem(u"Select regular files only."_s);
    // Taken before the append, so the first file has index 0.
    const qsizetype index = m_files.size();
    m_files.append(file);
    // These need all files together, so they are only remembered here for finish().
    if (isMediaBatch(m_recipe) || m_recipe.has(Op::combineCSV))
        return;
    // m_targets hands out the names, ignoring case, so `A.txt` and `a.txt` don't meet in one
    // folder.
    dispatch(file, index, m_targets.next(m_staging, name(m_recipe, file, index, ImageAI::stem(file, m_recipe))));
}

void Run::dispatch(const QString& file, qsizetype index, const QString& target)
{
    switch (m_recipe.job) {
    case Job::image:
        if (m_recipe.writesText())
            return Files::write(target, string(file, m_recipe).toUtf8());
        return Files::write(target, picture(file, m_recipe));
    case Job::pdf:
        // One PDFRun is started at the first PDF and gathers all of them. It writes nothing to
        // `target`; publish() does the output.
        if (!m_pdfs)
            m_pdfs = PDFRun::start();
        return m_pdfs->add(file);
    case Job::text:
        if (m_recipe.hasAny({Op::qr, Op::code128}))
            return Files::write(target, code(file, m_recipe));
        return Files::write(target, string(file, m_recipe).toUtf8());
    case Job::csv:
        // A split can make several files from one, so it gets the staging folder instead of a
        // single target.
        if (m_recipe.outputIsAny({Op::splitRows, Op::splitColumn, Op::sqlite}))
            return splitTable(m_recipe, file, m_staging);
        return Files::write(target, string(file, m_recipe).toUtf8());
    case Job::files:
        if (m_recipe.outputIsAny({Op::byType, Op::byMonth, Op::unzip}))
            return organise(m_recipe, file, index, m_staging, m_organised);
        return Files::copy(file, target);
    // Digests are added in the order of m_files, so that writeReport() can match the two lists by
    // position.
    case Job::hash: return m_digests.append(Checksums::digest(m_recipe, file));
    case Job::audio:
    case Job::video: return Media::convert(m_recipe, file, target);
    case Job::document: return Documents::convert(file, m_recipe, target);
    }
}

void Run::finish(const std::optional<QString>& password)
{
    // Null when no PDF was processed. The password is used for PDFs only.
    if (m_pdfs)
        m_pdfs->publish(m_recipe, m_staging, password);
    if (isMediaBatch(m_recipe))
        Media::batch(m_recipe, m_files, m_staging);
    if (m_recipe.has(Op::combineCSV))
        combine(m_files, m_staging);
    if (m_recipe.job == Job::hash)
        Checksums::writeReport(m_recipe, m_files, m_digests, m_staging);
}

} // namespace parvalo::Engine
