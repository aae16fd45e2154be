/*
 * Holds the state of the home screen, that is files, category, search, prompt and error, and
 * derives the lists from it on demand. Setters store a value and emit changed(), and the observed
 * settings raise the same signal, so a listener can simply read everything again. Checking files
 * and drafting a workflow go through m_loading and m_planning, whose callbacks bring the result or
 * the error back into this state.
 */
#include "ui/shared/Home.h"

#include "planning/Planner.h"
#include "planning/Recipes.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/Launcher.h"

namespace parvalo {
namespace {

// A matching kind outweighs the other two together, 10 against 5 + 2. For images, a starred image
// workflow titled "Export WebP" scores 17, the same one without a star 12, and a starred workflow
// of another kind, not listed here, 5. Without a kind only the star counts.
int score(const Recipe& recipe, std::optional<Job> kind, const QSet<QString>& favourites)
{
    // Compared by exact title, so a ready-made workflow that is renamed must be renamed here as
    // well.
    static const QStringList likelyForImages{u"Export WebP"_s,     u"JPEG under 200 KB"_s, u"Isolate subject"_s,
                                             u"Product squares"_s, u"Remove metadata"_s,   u"Image to text"_s};
    const bool isOfKind = kind && *kind == recipe.job;
    const bool isLikely = kind && *kind == Job::image && likelyForImages.contains(recipe.title);
    return (isOfKind ? 10 : 0) + (favourites.contains(recipe.title) ? 5 : 0) + (isLikely ? 2 : 0);
}

} // namespace

Home::Home()
    : Home(Launcher::shared())
{
}

Home::Home(Launcher& launcher)
    : m_launcher(launcher)
{
    const auto announce = [this] { Q_EMIT changed(); };
    Settings::recipes.observe(this, announce);
    Settings::pins.observe(this, announce);
    Settings::aiVisible.observe(this, announce);
    connect(&launcher, &Launcher::requestStored, this, &Home::takeRequest);
    connect(&launcher, &Launcher::placeStored, this, &Home::takePlace);
    connect(&launcher, &Launcher::filesStored, this, &Home::takeFiles);
}

void Home::showCategory(const QString& title)
{
    // The fields are set directly and the setter at the end emits, so listeners hear one signal,
    // with everything in place.
    filter = title;
    search.clear();
    setBrowsing(false);
}

void Home::setSearch(const QString& text)
{
    search = text;
    Q_EMIT changed();
}

void Home::setBrowsing(bool on)
{
    browsing = on;
    Q_EMIT changed();
}

void Home::setBrowseKind(BrowseKind kind)
{
    browseKind = kind;
    Q_EMIT changed();
}

void Home::setError(const QString& message)
{
    error = message;
    Q_EMIT changed();
}

bool Home::shelved() const
{
    return filter == Category::all && search.isEmpty() && batch.urls.isEmpty();
}

bool Home::showsUtilities() const
{
    // The developer category offers utilities even with files present; the general list does so
    // only for a search without files.
    const bool offersThem =
        filter == Category::developer || (filter == Category::all && !search.isEmpty() && batch.urls.isEmpty());
    return offersThem && std::ranges::any_of(Utility::allCases(), [&](Utility each) { return each.matches(search); });
}

QList<Recipe> Home::list() const
{
    if (filter == Category::capture)
        return {};
    const bool showsAI = Settings::aiVisible.value();
    const auto matches = Recipes::finder(search);
    const auto belongs = [&](const Recipe& recipe) {
        // The AI and developer categories disregard the files. The rest also require that the
        // batch allows the job, even in the category named after that job.
        if (filter == Category::ai)
            return recipe.usesAI();
        if (filter == Category::developer)
            return Kinds::isForDevelopers(recipe);
        return batch.allows(recipe.job)
               && (filter == Category::all || filter == Category::saved || filter == recipe.job.rawValue());
    };
    QList<Recipe> recipes = filter == Category::saved ? saved() : Recipe::defaults();
    // With AI hidden the first test empties the AI category too.
    recipes.removeIf(
        [&](const Recipe& each) { return (!showsAI && each.usesAI()) || !belongs(each) || !matches(each); });

    // Highest score first, and equal scores keep the order they had. The AI and developer lists
    // aren't ranked.
    if (filter != Category::ai && filter != Category::developer) {
        const QSet<QString> favourites = Pins::stored();
        std::ranges::stable_sort(recipes, std::greater(),
                                 [&](const Recipe& each) { return score(each, batch.kind(), favourites); });
    }
    return recipes;
}

void Home::intake(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return;
    filter = Category::all;
    search.clear();
    prompt.clear();
    // The task gets its own copy of the URLs, as it may outlive this call. Until its result
    // arrives the earlier batch stays in place.
    m_loading.start([urls] { return Intake::fromUrls(urls); },
                    [this](Intake checked) {
                        // An error and a new batch can come together: of five items with two
                        // rejected, the message counts two and the others are taken. When none is
                        // accepted the earlier batch stays.
                        if (checked.rejected > 0)
                            error =
                                u"Skipped %1 unsupported items. Choose regular files, without folders or links."_s.arg(
                                    checked.rejected);
                        if (!checked.urls.isEmpty())
                            batch = std::move(checked);
                        Q_EMIT changed();
                    });
    // Clears the previous message and emits once the check has been started. The result has to
    // arrive after this line, which would otherwise wipe its message.
    setError({});
}

void Home::intake(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    intake(urls);
}

void Home::take(const QStringList& paths)
{
    // Tested here as well as in intake(), since an empty list must not end the browsing.
    if (paths.isEmpty())
        return;
    browsing = false;
    intake(paths);
}

void Home::chooseGroup(std::optional<Job> kind)
{
    // Only the scope changes and the batch keeps all its files, so passing no kind brings them all
    // back in chosenFiles().
    batch.scope = kind;
    filter = Category::all;
    if (kind)
        error.clear();
    setSearch({});
}

void Home::clearFiles()
{
    // Cancelled first, or a check still under way could fill the batch again after it was emptied.
    m_loading.cancel();
    batch = {};
    filter = Category::all;
    error.clear();
    setSearch({});
}

QStringList Home::chosenFiles() const
{
    if (!batch.scope)
        return batch.urls;
    const auto group = batch.groups.find(*batch.scope);
    // A scope without a group gives no files, rather than all of them.
    return group == batch.groups.end() ? QStringList() : group->second;
}

void Home::setPrompt(const QString& text)
{
    prompt = text;
    Q_EMIT changed();
}

std::optional<Glance> Home::glance() const
{
    const QString description = Unicode::trimWhiteSpace(prompt);
    // Counted after trimming, so surrounding spaces don't lift a short description to the minimum.
    if (Unicode::count(description) < Planner::shortestDescription)
        return {};
    return Glance::of([&] { return Planner::offline(description, batch.kind()); });
}

void Home::plan()
{
    if (prompt.isEmpty() || busy())
        return;
    // The prompt and the kind are copied as the draft starts, so later typing or other files don't
    // change a request under way.
    m_planning.start([description = prompt, kind = batch.kind()] { return Planner::draft(description, kind); },
                     [this](const Recipe& recipe) { present(recipe); },
                     [this](const Problem& problem) { setError(problem.errorDescription); });
    setError({});
}

} // namespace parvalo
