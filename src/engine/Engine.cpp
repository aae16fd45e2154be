#include "engine/Engine.h"

#include "engine/Run.h"
#include "files/TemporaryFolders.h"
#include "model/Brand.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Path.h"
#include "platform/base/PrivateFolder.h"
#include "platform/base/Problem.h"
#include "platform/base/Uuid.h"

namespace parvalo::Engine {
namespace {

const QString finalising = u"Finalising"_s;
const QString stagingPrefix = u".workflow-"_s;

/// A relative path could pass for an option or a protocol on a helper program's command line.
QString absolute(const QString& path)
{
    return path.startsWith(u'/') ? path : Path::standardised(u"./"_s + path);
}

/// Puts the name of what was being worked on in front of a failure.
auto blaming(const QString& name, const auto& work)
{
    try {
        return work();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        checkCancellation(); // A library that was told to stop reports that as a failure of its own.
        throw Problem(u"%1 — %2"_s.arg(name, describe(error)));
    }
}

} // namespace

QString run(const Recipe& recipe, const QStringList& files, const QString& destination,
            const std::optional<QString>& password, const Progress& progress)
{
    recipe.validate();
    if (files.isEmpty())
        throw Problem(u"Select files."_s);

    const auto stage = [&](qsizetype index, const QString& name, const auto& work) {
        if (progress)
            progress(index, name);
        blaming(name, work);
    };
    return intoResultsFolder(destination, [&](const QString& staging) {
        Run run(recipe, staging);
        for (qsizetype index = 0; index < files.size(); ++index) {
            checkCancellation();
            stage(index, Path::name(files[index]), [&] { run.process(absolute(files[index])); });
        }
        stage(files.size(), finalising, [&] { run.finish(password); });
    });
}

QString intoResultsFolder(const QString& destination, const std::function<void(const QString&)>& fill)
{
    checkCancellation();
    removeAbandoned(destination);
    removeAbandonedTemporaryFolders();
    PrivateFolder staging = PrivateFolder::locked(absolute(destination), stagingPrefix);
    fill(staging.path());
    checkCancellation();
    return blaming(finalising, [&] { return staging.publish(Brand::name() + u' ' + Uuid::fresh().first(8)); });
}

void removeAbandoned(const QString& destination) noexcept
{
    PrivateFolder::removeAbandoned(absolute(destination), stagingPrefix);
}

} // namespace parvalo::Engine
