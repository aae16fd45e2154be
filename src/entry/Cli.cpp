/*
 * Runs the command line. The function run picks the command; for `run` and `do`, parsed reads the
 * arguments into a Request, find or planned supplies the recipe, ordered picks files and
 * destination, and carryOut starts the engine. Each stage throws on input it can't use, before any
 * folder is made. Results go through `say`, while progress, notices and errors go through `fail`,
 * so a caller can keep the two apart.
 */
#include "entry/Cli.h"

#include "engine/Engine.h"
#include "entry/Quoting.h"
#include "files/Intake.h"
#include "model/Brand.h"
#include "model/Preferences.h"
#include "planning/AIAccess.h"
#include "planning/Glance.h"
#include "planning/Planner.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"

namespace parvalo::Cli {
namespace {

// An unscoped enum, so that it converts to the int that run returns.
enum Status { success = 0, runFailed = 1, wrongInput = 2 };

/// What follows "run" or "do".
struct Request {
    QString subject; ///< The workflow's name, or the description.
    QStringList paths;
    std::optional<QString> out;
};

/// A request that is ready to run.
struct Order {
    Recipe recipe;
    QStringList files;
    QString destination;
};

// The option is cut out first, so it may stand anywhere: `--out results Shrink a.png` leaves
// “Shrink” as the subject and one path. Paths are standardised and must resolve here, so a
// mistyped name stops the command before the workflow is looked up.
Request parsed(QStringList rest)
{
    Request request;
    if (const qsizetype option = rest.indexOf(u"--out"_s); option >= 0) {
        // An empty value comes from a mistake, such as an unset variable, and would mean the current folder.
        if (option + 1 == rest.size() || rest[option + 1].isEmpty())
            throw Problem(u"--out needs a folder."_s);
        request.out = Path::standardised(rest[option + 1]);
        rest.remove(option, 2);
    }
    if (rest.size() < 2)
        throw Problem(usage());
    request.subject = rest.takeFirst();
    for (const QString& argument : std::as_const(rest)) {
        request.paths.append(Path::standardised(argument));
        if (!Files::resolves(request.paths.last()))
            throw Problem(u"Not found: "_s + request.paths.last());
    }
    return request;
}

Recipe planned(const Request& request, const Output& say)
{
    const QString description = Unicode::trimWhiteSpace(request.subject);
    Glance glance;
    // A description below the shortest length never reaches the planner. The glance then has no
    // recipe, and the check below reports the failure.
    if (Unicode::count(description) >= Planner::shortestDescription)
        glance = Glance::of([&] { return Planner::offline(description, Intake(request.paths).kind()); });
    if (!glance.recipe)
        throw Problem(u"Couldn't turn “%1” into steps. %2"_s.arg(request.subject, glance.note));
    say(u"Steps: "_s + glance.note);
    return *glance.recipe;
}

// Files that don't suit the job are left out with a notice; only when none is left does the
// command stop.
Order ordered(const Recipe& recipe, const Request& request, const Output& fail)
{
    const Intake intake(request.paths);
    const QStringList files = intake.suiting(recipe.job);
    if (files.isEmpty())
        throw Problem(
            u"None of these files work with %1 (%2)."_s.arg(withVisibleControls(recipe.title), recipe.job.rawValue()));
    if (intake.duplicates > 0)
        fail(u"Skipping %1 duplicate file(s)."_s.arg(QString::number(intake.duplicates)));
    // Duplicates were reported already, so they are taken off first. With 5 paths, 1 duplicate and
    // 3 suitable files, 5 - 1 - 3 = 1 file is reported as unsuitable.
    if (const qsizetype skipped = request.paths.size() - intake.duplicates - files.size(); skipped > 0)
        fail(u"Skipping %1 file(s) that don't work with %2."_s.arg(QString::number(skipped),
                                                                   withVisibleControls(recipe.title)));
    // The --out folder comes first, then the destination from the preferences, then the folder of
    // the first suitable file.
    const auto destination = request.out ? request.out : Preferences::destination(files);
    return {recipe, files, destination.value_or(Path::parent(files.first()))};
}

/// The folders that making this one creates, the deepest first.
QStringList missingFolders(QString folder)
{
    // Climbs until a folder exists, or until the parent is the folder itself, as at the root. If
    // only /a exists, /a/b/c gives /a/b/c and /a/b. In this order the cleanup empties the outer
    // folder before it comes to remove it.
    QStringList missing;
    for (; !Files::exists(folder) && folder != Path::parent(folder); folder = Path::parent(folder))
        missing.append(folder);
    return missing;
}

Status carryOut(const Order& order, const Output& say, const Output& fail)
{
    const qsizetype count = order.files.size();
    const auto progress = [&](qsizetype index, const QString& name) {
        // The index counts from 0 and is capped at the number of files, so with 3 files an index
        // of 3 still shows 3/3.
        fail(u"%1/%2 %3"_s.arg(QString::number(std::min(index + 1, count)), QString::number(count),
                               withVisibleControls(name)));
    };
    // Must be worked out before createFolders, after which nothing would be missing and a failed
    // run would leave its empty folders behind.
    const QStringList made = missingFolders(order.destination);
    try {
        Files::createFolders(order.destination);
        // The hook may be unset, and calling an empty std::function would throw.
        if (preparing)
            preparing(order.recipe);
        say(Engine::run(order.recipe, order.files, order.destination, {}, progress));
        return success;
    } catch (const std::exception& error) {
        // Empty folders made for results that never came would only puzzle; one that something has filled stays.
        for (const QString& folder : made)
            Files::removeEmptyFolder(folder);
        fail(describe(error));
        // The settings that the message points to are the application's; here the way in is the environment.
        if (AIAccess::problem(order.recipe))
            fail(
                u"On the command line, AI steps can run on a model server that PARVALO_MODEL_URL and PARVALO_MODEL name."_s);
        return runFailed;
    }
}

/// What `list` leaves out of the saved workflows, each with its reason, so that nobody thinks them lost.
QStringList leftOut()
{
    // A list that can't be read at all becomes a line of its own. The function workflows passes
    // over that failure in silence, so this is where the person learns of it.
    try {
        QStringList lines;
        for (const QString& invalid : Recipe::salvage(Settings::recipes.value()).invalid)
            lines.append(u"Left out, since it no longer works: "_s + invalid);
        return lines;
    } catch (const Problem& problem) {
        return {u"The saved workflows can’t be read: "_s + problem.errorDescription};
    }
}

} // namespace

std::function<void(const Recipe& recipe)> preparing;

const QStringList& commands()
{
    static const QStringList words{u"list"_s, u"run"_s, u"do"_s, u"help"_s, u"--help"_s, u"-h"_s};
    return words;
}

QString usage()
{
    return uR"(Usage:
  %1 list                               Show every workflow, saved ones first
  %1 run "<workflow>" <files…> [--out <folder>]
                                            Run a workflow by name on files
  %1 do "<description>" <files…> [--out <folder>]
                                            Build a workflow from plain words, offline, and run it
Results go into a new folder beside the first file, or in --out. Originals are never changed.)"_s.arg(Brand::command());
}

int run(const QStringList& arguments, const Output& say, const Output& fail)
{
    // No arguments at all count as help. Past this point there is a command word, so sliced(1)
    // below has something to drop.
    const QString command = arguments.value(0, u"help"_s);
    if (command == u"help" || command == u"--help" || command == u"-h") {
        say(usage());
        return success;
    }
    if (command == u"list") {
        for (const Recipe& recipe : workflows())
            say(withVisibleControls(recipe.title + u"  —  "_s + recipe.summary()));
        // Left-out workflows are only a notice: the status stays 0.
        for (const QString& line : leftOut())
            fail(withVisibleControls(line));
        return success;
    }
    // Messages name files, whose names may hold anything but a slash.
    const Output warn = [&](const QString& message) { fail(withVisibleControls(message, true)); };
    try {
        if (command != u"run" && command != u"do")
            throw Problem(u"Unknown command “%1”.\n%2"_s.arg(command, usage()));
        const Request request = parsed(arguments.sliced(1));
        const Recipe recipe = command == u"do" ? planned(request, say) : find(request.subject, workflows());
        // carryOut catches the failures of the run itself and returns 1, so the catch below gives
        // 2 for what went wrong earlier, such as an unknown workflow or a missing file.
        return carryOut(ordered(recipe, request, warn), say, warn);
    } catch (const std::exception& error) {
        warn(describe(error));
        return wrongInput;
    }
}

} // namespace parvalo::Cli
