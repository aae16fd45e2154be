/*
 * Does the work of a tool screen's job and hands back where the results are. Batches of recipes go
 * through the engine one after another, while signing, form filling and scanning are done here,
 * with all their output in one results folder. Failures and cancellation travel as exceptions, and
 * the loops over files, photos and batches check for cancellation before each item.
 */
#include "ui/tools/ToolRun.h"

#include "files/FreeNames.h"
#include "platform/base/Files.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Path.h"
#include "platform/base/PrivateFolder.h"
#include "platform/pdf/Document.h"
#include "platform/pdf/Failure.h"
#include "platform/pdf/PictureWriter.h"
#include "platform/pdf/Writing.h"
#include "processors/image/Graphic.h"
#include "processors/image/Prepare.h"
#include "processors/pdf/PagePictures.h"
#include "processors/pdf/PDFForms.h"
#include "ui/tools/SignPlace.h"

namespace parvalo::ToolRun {
namespace {

const QString scanUnsaved = u"Can't save the PDF."_s;

// The line is sized from the type, so a size of 10 gives a box of 200 by 12.5. Its foot is then
// placed from the signature: one 50 high whose bottom is at 700 puts it at 714.
void addDate(Pdf::Page& page, const QRectF& signature)
{
    constexpr double smallestType = 8;
    constexpr double drop = 0.28; // Of the line's foot below the signature, in heights of the signature.
    constexpr double lineHeight = 1.25;
    constexpr double lineLength = 20; // In type sizes: room for a date in any language.
    const double size = SignPlace::dateSize(signature, smallestType);
    QRectF line(0, 0, lineLength * size, lineHeight * size);
    line.moveBottomLeft(signature.bottomLeft() + QPointF(0, drop * signature.height()));
    page.add(Pdf::Label{.text = SignPlace::today(), .fontSize = size, .alignment = Qt::AlignLeft}, line);
}

void sign(const QString& file, const ToolOptions& options, const QImage& signature, const QString& output)
{
    if (signature.isNull())
        throw Problem(signatureMissing);
    const Pdf::Document document = PDFForms::open(file);
    QList<Pdf::Page> pages = PDFForms::everyPage(document);

    // A reference into the list, so what is added to this page is part of what gets flattened and
    // written below.
    Pdf::Page& page = pages[SignPlace::pageIndex(options.signPage, document.pageCount())];
    const QRectF box = SignPlace::box(options.signPlace, page.size());
    page.add(Pdf::Picture::fromImage(signature), box);
    if (options.signDate)
        addDate(page, box);
    const QList<Pdf::Page> flat = Pdf::flattened(pages);
    Pdf::failingAs(u"Can't write the PDF."_s, [&] { Pdf::write(flat, output); });
}

QByteArray scannedJpeg(const QString& photo)
{
    // The recipe starts from default options with scanPDF off, so it is the same whether the photo
    // ends up as a JPEG or as a page of a PDF.
    const Recipe recipe = ToolOptions{.scanPDF = false}.recipe(ToolScreen::scanDocument);
    return Engine::graphic(Engine::prepare(photo, recipe), recipe);
}

// The writer passes its bytes to the file through a callback that holds the file by reference, so
// the file has to be declared first and closed only after finish(). Each photo is prepared when
// its turn comes, and its own failure keeps its own message instead of scanUnsaved.
void writeScans(const QStringList& photos, const QString& output)
{
    OpenFile file = Pdf::failingAs(scanUnsaved, [&] { return OpenFile::create(output); });
    Pdf::PictureWriter writer([&](QByteArrayView bytes) { Pdf::failingAs(scanUnsaved, [&] { file.write(bytes); }); });
    for (const QString& photo : photos) {
        checkCancellation();
        const auto picture = Pdf::Picture::fromJpeg(scannedJpeg(photo));
        if (!picture)
            throw Problem(u"A photo couldn't be added to the PDF."_s);
        writer.addPage(*picture, picture->size);
    }
    writer.finish();
    Pdf::failingAs(scanUnsaved, [&] { file.close(); });
}

void scanToPdf(const QStringList& photos, bool searchable, const QString& folder)
{
    const QString name = u"Scan.pdf"_s;
    if (!searchable)
        return writeScans(photos, Path::join(folder, name));
    // The plain PDF has the same name as the final one, so it goes into a folder of its own. That
    // folder has to stay in scope until Engine::searchable has read the pages.
    const PrivateFolder pictures(folder, u".scan-");
    writeScans(photos, pictures.file(name));
    Engine::searchable(PDFForms::open(pictures.file(name)).pages(), Path::join(folder, name));
}

} // namespace

QStringList workflows(const QList<Batch>& batches, const QString& destination, const std::optional<QString>& password,
                      const Engine::Progress& progress)
{
    QStringList folders;
    qsizetype offset = 0;
    try {
        for (const auto& [recipe, files] : batches) {
            checkCancellation();
            // The engine counts from 0 within a batch. After a first batch of 3 files, index 0 of
            // the second is reported as 0 + 3 + 1 = 4.
            folders.append(Engine::run(recipe, files, destination, password, [&](qsizetype index, const QString& name) {
                progress(offset + index + 1, name);
            }));
            offset += files.size();
        }
    } catch (const Cancelled&) {
        // Holds the folders of finished batches only, since a batch that throws never gets as far
        // as append. Other exceptions pass by this handler, and so those folders stay.
        std::ranges::for_each(folders, Files::remove); // The queue tells the person that nothing was saved.
        throw;
    }
    return folders;
}

QString custom(ToolScreen screen, const ToolOptions& options, const QStringList& files, const QImage& signature,
               const QHash<QString, QString>& values, const QString& destination)
{
    return Engine::intoResultsFolder(destination, [&](const QString& folder) {
        // All photos become one PDF here, so this returns before the loop that makes one output
        // per file.
        if (screen == ToolScreen::scanDocument && options.scanPDF)
            return scanToPdf(files, options.scanOCR, folder);
        for (const QString& file : files) {
            checkCancellation();
            // Inputs from different folders can share a stem, so the name is looked up for each
            // file as it is about to be written.
            const auto output = [&](const QString& ending) { return Engine::free(folder, Path::stem(file) + ending); };
            if (screen == ToolScreen::signPDF)
                sign(file, options, signature, output(u" signed.pdf"_s));
            else if (screen == ToolScreen::fillForm)
                PDFForms::fill(file, values, options.flatten, output(u" filled.pdf"_s));
            else if (screen == ToolScreen::scanDocument)
                Files::write(output(u" scan.jpg"_s), scannedJpeg(file));
        }
    });
}

} // namespace parvalo::ToolRun
