/*
 * Handles one input at a time, either extracting it or copying it into a sub-folder. The caller's
 * FreeNames is shared by both ways and picks the name of each target.
 */
#include "processors/organise/Organise.h"

#include "files/FileDates.h"
#include "files/Intake.h"
#include "files/OutputName.h"
#include "model/OpCases.h"
#include "platform/archive/Unzip.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"

#include <QScopeGuard>

namespace parvalo::Engine {
namespace {

void unzip(const QString& file, const QString& folder, FreeNames& names)
{
    if (Path::extension(file).toLower() != u"zip")
        throw Problem(u"Choose ZIP archives to unzip."_s);
    const QString target = names.next(folder, Path::stem(file));
    Files::createFolders(target);
    // Set only once the folder exists, this removes a half-extracted folder when unzipping throws.
    // The dismissal after success keeps the finished one.
    auto discard = qScopeGuard([&] { Files::remove(target); });
    Archive::unzip(file, target);
    discard.dismiss();
}

QString subFolderName(const Recipe& recipe, const QString& file)
{
    // Any operation but byType sorts by month, so a file taken in May 2024 goes to "2024-05".
    if (recipe.output() != Op::byType)
        return stamp(taken(file), u"yyyy-MM");
    const Job kind = Intake::classify(file);
    // Files of the general kind share the folder "Other"; the rest use the raw value of their kind
    // as the folder name.
    return kind == Job::files ? u"Other"_s : kind.rawValue();
}

} // namespace

void organise(const Recipe& recipe, const QString& file, qsizetype index, const QString& folder, FreeNames& names)
{
    if (recipe.output() == Op::unzip)
        return unzip(file, folder, names);
    const QString subFolder = Path::join(folder, subFolderName(recipe, file));
    // Files of the same kind or month meet here, so the name is chosen within the sub-folder, not
    // the output folder.
    Files::createFolders(subFolder);
    Files::copy(file, names.next(subFolder, name(recipe, file, index)));
}

} // namespace parvalo::Engine
