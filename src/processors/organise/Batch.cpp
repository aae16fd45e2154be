/*
 * Makes one result from all the inputs, chosen by the first matching operation in the recipe, with
 * the inventory as the fallback. Joins are handed on, while the archive and the inventory are made
 * here. The archive goes through a temporary folder of copies inside the output folder.
 */
#include "processors/organise/Batch.h"

#include "files/HelperPrograms.h"
#include "model/OpCases.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "processors/media/Join.h"

namespace parvalo::Media {
namespace {

void archive(const QStringList& files, const QString& folder)
{
    const QString contents = Path::join(folder, u"Contents"_s);
    Files::createFolder(contents);
    int number = 0;
    for (const QString& file : files) {
        checkCancellation();
        // The number keeps inputs of the same name from different folders apart and keeps their
        // order: two files called a.txt become 0001-a.txt and 0002-a.txt.
        Files::copy(file, Path::join(contents, Numbers::padded(++number, 4) + u'-' + Path::name(file)));
    }
    // The archive is written beside the folder of copies, not in it, so it doesn't take itself in.
    // The copies must stay until zip has finished.
    invoke(u"zip"_s, {u"-qr"_s, Path::join(folder, u"Archive.zip"_s), u"."_s}, contents);
    if (!Files::remove(contents))
        throw Problem(u"“Contents” couldn’t be removed."_s);
}

void inventory(const QStringList& files, const QString& folder)
{
    QStringList lines{u"File,Bytes"_s};
    for (const QString& file : files) {
        // Quotes are doubled, as CSV needs inside a quoted field, so a comma or a quote in a name
        // doesn't split the row.
        const QString name = Path::name(file).replace(u'"', u"\"\""_s);
        // Both values go into one arg() call, so a "%2" within a file name stays as it is.
        lines.append(u"\"%1\",%2"_s.arg(name, QString::number(Files::info(file).size)));
    }
    Files::write(Path::join(folder, u"Inventory.csv"_s), lines.join(u'\n').toUtf8());
}

} // namespace

void batch(const Recipe& recipe, const QStringList& files, const QString& folder)
{
    if (recipe.has(Op::joinVideo))
        joinVideos(files, Path::join(folder, u"Joined.mp4"_s));
    else if (recipe.has(Op::joinAudio))
        joinTracks(files, Path::join(folder, u"Joined.wav"_s));
    else if (recipe.has(Op::zip))
        archive(files, folder);
    else
        inventory(files, folder);
}

} // namespace parvalo::Media
