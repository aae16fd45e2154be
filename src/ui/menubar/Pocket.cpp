/*
 * Holds what the popover shows, and turns its files and one recipe into a run in the background.
 * Files go through load(), which checks them, to setIntake(), which resets what depended on the
 * old ones. A run goes from run() to start(), by way of ask() when there are no files, and ends in
 * succeed() or fail(). The lists are worked out anew on each call of lists(), so a changed setting
 * needs no more than the signal changed().
 */
#include "ui/menubar/Pocket.h"

#include "engine/Engine.h"
#include "engine/ExportRecord.h"
#include "engine/Notify.h"
#include "model/OpCases.h"
#include "model/Preferences.h"
#include "platform/base/Path.h"
#include "platform/base/Settings.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Launcher.h"
#include "ui/shared/SavedWorkflows.h"

namespace parvalo {
namespace {

constexpr qsizetype usualRows = 8;
// Choices get what the other lists leave of the usual rows, but no fewer than this: two starred
// workflows and one starred tool leave 8 - 3 = 5, while seven starred ones still leave 3.
constexpr qsizetype fewestChoices = 3;

// The index counts from zero and is capped, so that an index equal to the count still reads "3 of
// 3". The name is appended last, so a "%1" in it stays as it is.
QString progressText(qsizetype index, qsizetype count, const QString& name)
{
    return u"%1 of %2 · "_s.arg(std::min(index + 1, count)).arg(count) + name;
}

} // namespace

Pocket::Pocket()
{
    const auto announce = [this] { Q_EMIT changed(); };
    Settings::recipes.observe(this, announce);
    Settings::legacyRecipes.observe(this, announce);
    Settings::pins.observe(this, announce);
    Settings::aiVisible.observe(this, announce);
}

// Files rule out both favourites and tools. Without files, a search brings matching tools, and
// otherwise the favourites are listed. A chosen kind narrows the starred workflows and leaves out
// the starred tools, but doesn't narrow the matching tools.
Pocket::Lists Pocket::lists() const
{
    const QList<Recipe> saved = SavedWorkflows::all();
    const QByteArray pins = Settings::pins.value();
    Lists lists;
    if (intake.urls.isEmpty() && search.isEmpty()) {
        lists.starredWorkflows = Favourites::workflows(pins, saved);
        if (job)
            lists.starredWorkflows.removeIf([this](const Recipe& each) { return each.job != *job; });
        else
            lists.starredTools = Favourites::tools(pins);
    } else if (intake.urls.isEmpty()) {
        lists.matchingTools = Utility::allCases();
        lists.matchingTools.removeIf([this](Utility each) { return !each.matches(search); });
    }

    const qsizetype starred = lists.starredWorkflows.size();
    const qsizetype room =
        std::max(fewestChoices, usualRows - starred - lists.starredTools.size() - lists.matchingTools.size());
    // Starred workflows are dropped from the choices just below, so that many more are asked for
    // here. With two starred, room is 6 and 8 are asked for; the final cut takes off what is left
    // over.
    lists.choices = Favourites::shortlist(saved, Pins::decode(pins), intake, job, search, room + starred);
    lists.choices.removeIf(
        [&](const Recipe& each) { return std::ranges::count(lists.starredWorkflows, each.title, &Recipe::title) > 0; });
    lists.choices = lists.choices.mid(0, room);
    return lists;
}

// Tests files, search and kind in the same order as lists(), so that the heading fits the choices.
QString Pocket::heading() const
{
    if (!intake.urls.isEmpty())
        return u"For these files"_s;
    if (!search.isEmpty())
        return Labels::matches;
    return job ? job->rawValue() : u"Ready-made"_s;
}

void Pocket::toggleKind(std::optional<Job> kind)
{
    job = kind == job ? std::nullopt : kind;
    Q_EMIT changed();
}

void Pocket::setSearch(const QString& text)
{
    search = text;
    Q_EMIT changed();
}

void Pocket::take(const QList<QUrl>& urls)
{
    load(urls, {});
}

void Pocket::choose(QWidget* owner)
{
    ask(owner, {});
}

void Pocket::clearFiles()
{
    // Before the reset, since a check still under way would otherwise put its files back.
    m_loading.cancel();
    setIntake({}, {});
}

// Calls `then` after setIntake(), so it finds the new files in place. That happens even when none
// passed the check, so it must cope with an empty intake.
void Pocket::load(const QList<QUrl>& urls, std::function<void()> then)
{
    m_loading.start([urls] { return Intake::fromUrls(urls); },
                    [this, then](const Intake& checked) {
                        setIntake(checked,
                                  checked.urls.isEmpty() ? u"Choose regular files, not folders."_s : QString());
                        if (then)
                            then();
                    });
    // canRun() depends on the check as well, so the run buttons have to be told.
    Q_EMIT statusChanged();
}

void Pocket::ask(QWidget* owner, std::function<void()> then)
{
    const FilePanel panel{.message = u"Choose files. Your originals are preserved."_s};
    Dialogs::chooseFiles(owner, panel, [this, then](const QStringList& paths) {
        QList<QUrl> urls;
        std::ranges::transform(paths, std::back_inserter(urls), QUrl::fromLocalFile);
        load(urls, then);
    });
}

// The kind of the new files replaces the chosen one, and the outcome of the last run is dropped. A
// run under way goes on, as it has its own copy of its files.
void Pocket::setIntake(Intake files, const QString& warning)
{
    intake = std::move(files);
    job = intake.kind();
    done.reset();
    message = warning;
    Q_EMIT changed();
    Q_EMIT statusChanged();
}

void Pocket::openMain(const Recipe& recipe) const
{
    Launcher::shared().open({.recipe = recipe, .files = intake.urls});
}

bool Pocket::needsEditor(const Recipe& recipe)
{
    return recipe.has(Op::protect) || recipe.usesAI();
}

// The editor is considered before the files, so such a recipe opens there even without any. The
// recipe is captured by value because the panel and the check end later.
void Pocket::run(const Recipe& recipe, QWidget* owner)
{
    if (!canRun())
        return;
    if (needsEditor(recipe))
        openMain(recipe);
    else if (intake.urls.isEmpty())
        ask(owner, [this, recipe] { start(recipe); });
    else
        start(recipe);
}

void Pocket::start(const Recipe& recipe)
{
    done.reset();
    // Files that don't suit the recipe are left out, and progress counts the rest: with three of
    // five suiting, it starts at "1 of 3".
    const QStringList files = intake.suiting(recipe.job);
    if (files.isEmpty())
        return fail(u"%1 works with %2 files."_s.arg(recipe.title, recipe.job.rawValue()));

    // The work only posts what refers to this, and nothing is delivered once this has gone.
    const auto work = [this, recipe, files](const Background::Post& post) {
        const QString destination = Preferences::destination(files).value_or(Path::parent(files.first()));
        const QString folder = Engine::run(recipe, files, destination, {}, [&](qsizetype index, const QString& name) {
            // The text is made before posting, as `name` is a reference that may not last until
            // delivery.
            post([this, text = progressText(index, files.size(), name)] { setRunning(text); });
        });
        ExportRecord::add(recipe.title, recipe.job, files, {folder});
        return folder;
    };
    m_work.start(
        work, [this](const QString& folder) { succeed(folder); },
        [this](const Problem& problem) { fail(problem.errorDescription); },
        [this] { fail(Labels::cancelledNothingExported); });
    // Needs no signal of its own: the one from setRunning() covers `done` and `message` too.
    message.clear();
    setRunning(Labels::preparing);
}

void Pocket::setRunning(const std::optional<QString>& progress)
{
    running = progress;
    Q_EMIT statusChanged();
}

void Pocket::succeed(const QString& folder)
{
    // Set before setRunning(), whose signal makes the view read it. The other way round, the view
    // would see a finished run without a result.
    done = folder;
    Notify::revealResults(folder);
    setRunning({});
}

void Pocket::fail(const QString& reason)
{
    message = reason;
    setRunning({});
}

} // namespace parvalo
