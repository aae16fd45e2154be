/*
 * Finds what the launcher can open and acts on the choice, without any widgets. Typed words are
 * looked up among workflows, utilities, tool screens and capture actions, while pasted input
 * brings up default workflows that begin with a suggested step. Both go through setInput, which
 * fills the query or the pasted text but never both, rebuilds the choices and signals the change.
 * Choosing a utility only records it here; other choices go to Launcher once the panel is put
 * away, unless a sheet is open. A workflow planned from the query may arrive after this object has
 * gone.
 */
#include "ui/menubar/QuickSearch.h"

#include "planning/Planner.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Clipboard.h"
#include "ui/menubar/Lifetimes.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/SavedWorkflows.h"

#include <QApplication>

namespace parvalo {
namespace {

constexpr qsizetype mostQueryBytes = 511;
constexpr qsizetype mostWorkflows = 60;
constexpr qsizetype workflowsBeforeUtilities = 3;
constexpr qsizetype longestPastedQuery = 120;

// Turns each suggested step into the first default workflow that begins with it. A step that
// begins none adds no choice, and the order of the suggestions is kept.
QList<QuickChoice> suggestedFor(const QString& input)
{
    QList<QuickChoice> choices;
    for (const Op op : QuickChoice::suggestions(input)) {
        const auto found = std::ranges::find_if(Recipe::defaults(), [op](const Recipe& each) {
            return !each.pipeline.isEmpty() && each.pipeline.first().op == op;
        });
        if (found != Recipe::defaults().end())
            choices.append(*found);
    }
    return choices;
}

template <class Entry>
QList<QuickChoice> matching(const QList<Entry>& catalogue, const QString& query)
{
    QList<QuickChoice> choices;
    for (const Entry entry : catalogue) {
        if (entry.matches(query))
            choices.append(entry);
    }
    return choices;
}

/// What is titled just as typed is what Return should open; the rest keep their order after it.
template <class Entry>
void titledAsTypedFirst(QList<Entry>& entries, const QString& query)
{
    // Both sides are lowercased, so typing “ json ” still puts a title of “JSON” first.
    const QString typed = Unicode::lower(Unicode::trimWhiteSpace(query));
    std::ranges::stable_partition(
        entries, [&](const Entry& entry) { return Unicode::equal(Unicode::lower(entry.title), typed); });
}

QList<QuickChoice> foundBy(const QString& query)
{
    // The limit counts UTF-8 bytes, not characters: 255 of “é” take 510 bytes and are looked up,
    // 256 take 512 and find nothing.
    if (query.toUtf8().size() > mostQueryBytes)
        return {};
    // Asked for without a limit and cut to 60 only after the exact title has moved up, or such a
    // title in 61st place would be lost.
    QList<Recipe> recipes = Favourites::shortlist(SavedWorkflows::all(), Pins::stored(), {}, {}, query,
                                                  std::numeric_limits<qsizetype>::max());
    titledAsTypedFirst(recipes, query);
    recipes = recipes.mid(0, mostWorkflows);
    const QList<QuickChoice> workflows(recipes.begin(), recipes.end());
    const QList<QuickChoice> utilities = matching(Utility::allCases(), query);
    // With nothing typed, three workflows lead, then come the utilities, then the other workflows.
    // Tool screens and capture actions wait until there is a query.
    if (query.isEmpty())
        return workflows.mid(0, workflowsBeforeUtilities) + utilities + workflows.mid(workflowsBeforeUtilities);
    QList<QuickChoice> choices =
        matching(ToolScreen::shown(), query) + matching(CaptureAction::offered(), query) + utilities + workflows;
    // Needed a second time, because the exact title may be a workflow's, and those stand last in
    // the joined list.
    titledAsTypedFirst(choices, query);
    return choices;
}

bool isShortLine(const QString& text)
{
    return !text.contains(u'\n') && Unicode::prefix(text, longestPastedQuery).size() == text.size();
}

bool isSheetUp()
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return window->isVisible() && std::ranges::any_of(Backdrop::over(window), &Backdrop::isModal);
    });
}

} // namespace

QuickSearch::QuickSearch(std::function<void()> hide)
    : choices(foundBy({}))
    , m_hide(std::move(hide))
{
    Settings::recipes.observe(this, [this] { relist(); });
    Settings::pins.observe(this, [this] { relist(); });
}

void QuickSearch::setInput(const QString& words, const QString& pasted)
{
    query = words;
    seed = pasted;
    seedBytes = seed.toUtf8().size();
    selection = 0;
    error.clear();
    relist();
}

void QuickSearch::relist()
{
    choices = seed.isEmpty() ? foundBy(query) : suggestedFor(seed);
    Q_EMIT choicesChanged();
    // Moving by 0 brings the selection back into a list that may have become shorter, and emits
    // `changed` after `choicesChanged`.
    moveSelection(0);
}

void QuickSearch::setError(const QString& message)
{
    error = message;
    Q_EMIT changed();
}

void QuickSearch::setQuery(const QString& text)
{
    if (QuickChoice::looksPasted(text))
        setInput({}, text);
    else
        setInput(text, {});
}

void QuickSearch::pasteClipboard()
{
    // Pasted input makes this text empty, so another ⌘V does nothing until the input is cleared.
    const QString text = seed.isEmpty() ? Clipboard::text() : QString();
    if (text.isEmpty())
        return;
    // The joined text goes through setQuery to be checked again, since pieces that look like plain
    // words may together look like a document.
    if (isShortLine(text) && !QuickChoice::looksPasted(text))
        setQuery(query + Unicode::trimWhiteSpace(text));
    else
        setInput({}, text);
}

void QuickSearch::pasteInput()
{
    if (const QString text = Clipboard::text(); text.isEmpty())
        setError(u"Clipboard contains no text."_s);
    else
        setInput({}, text);
}

void QuickSearch::clearInput()
{
    setInput({}, {});
}

void QuickSearch::moveSelection(int distance)
{
    // The ends don't wrap: with 3 choices and the last selected, moving by 1 gives min(3, 2) = 2.
    // An empty list gives -1, raised to 0, which is why chooseSelected compares with the size.
    selection = std::max(0, std::min(selection + distance, int(choices.size()) - 1));
    Q_EMIT changed();
}

void QuickSearch::chooseSelected()
{
    if (selection < choices.size())
        choose(choices[selection]);
}

void QuickSearch::choose(QuickChoice choice)
{
    if (const auto* workflow = std::get_if<Recipe>(&choice.target))
        return open(*workflow);
    if (const auto* screen = std::get_if<ToolScreen>(&choice.target))
        return place(*screen);
    if (std::holds_alternative<CaptureAction>(choice.target))
        return place(Launcher::Capture());
    // Only a utility is left here. A further kind of target needs its own branch above, or
    // std::get throws.
    utility = std::get<Utility>(choice.target);
    Q_EMIT changed();
}

void QuickSearch::back()
{
    // Reset first, because clearInput emits the signals, and listeners must find the utility gone
    // by then.
    utility.reset();
    clearInput();
}

void QuickSearch::open(const Recipe& workflow)
{
    if (isSheetUp())
        return setError(u"Close the current editor or sheet before opening another workflow."_s);
    m_hide();
    Launcher::shared().open({.recipe = workflow, .text = seed});
}

void QuickSearch::place(const Launcher::Place& destination)
{
    if (isSheetUp())
        return setError(u"Close the current editor or sheet first."_s);
    m_hide();
    Launcher::shared().go(destination);
}

bool QuickSearch::offersBuild() const
{
    return choices.isEmpty() && seed.isEmpty() && !Unicode::trimSpaces(query).isEmpty();
}

void QuickSearch::build()
{
    setError({});
    // Tied to the application and given copies of the query and of `hide`, so it doesn't depend on
    // this object. Only the error message needs the object, and is dropped without it.
    runErrand(
        qApp, [description = query] { return Planner::draft(description); },
        [hide = m_hide](const Recipe& workflow) {
            hide();
            Launcher::shared().open({.recipe = workflow});
        },
        [search = QPointer(this)](const Problem& problem) {
            if (search)
                search->setError(problem.errorDescription);
        });
}

} // namespace parvalo
