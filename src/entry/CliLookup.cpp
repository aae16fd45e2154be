/*
 * Gathers the known workflows and finds the one that a typed name means. The list puts saved
 * workflows before ready-made ones and keeps the first of each title. The search tries the exact
 * title, then ever freer matches, and throws rather than choose between several. Titles and
 * queries are both passed through comparable, so letter case and the way accents are encoded make
 * no difference.
 */
#include "entry/Cli.h"
#include "entry/Quoting.h"

#include "model/Brand.h"
#include "platform/base/Problem.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"

#include <QSet>

#include <algorithm>

namespace parvalo::Cli {
namespace {

// With 8 matches, the message gives the count 8, names six titles and ends in “…”.
constexpr qsizetype titlesNamed = 6;

QString comparable(const QString& title)
{
    return Unicode::nfc(Unicode::lower(title));
}

bool begins(const QString& title, const QString& query)
{
    return title.startsWith(query);
}

bool holds(const QString& title, const QString& query)
{
    return title.contains(query);
}

// The words may come in any order and be cut short: “pdf sm” fits “small pdf”.
bool beginsWords(const QString& title, const QString& query)
{
    const QStringList words = title.split(u' ', Qt::SkipEmptyParts);
    return std::ranges::all_of(query.split(u' ', Qt::SkipEmptyParts), [&](const QString& typed) {
        return std::ranges::any_of(words, [&](const QString& word) { return word.startsWith(typed); });
    });
}

Problem ambiguous(const QString& name, const QList<Recipe>& matches)
{
    QStringList titles;
    for (const Recipe& recipe : matches.mid(0, titlesNamed))
        titles.append(withVisibleControls(recipe.title));
    return Problem(u"“%1” matches %2 workflows: %3%4"_s.arg(name, QString::number(matches.size()), titles.join(u", "),
                                                            matches.size() > titlesNamed ? u"…" : u""));
}

} // namespace

QList<Recipe> workflows(const QByteArray& saved)
{
    QList<Recipe> all;
    try {
        all = Recipe::salvage(saved).valid;
    } catch (const Problem&) {
        // The ready-made workflows stay usable beside a damaged list.
    }
    QList<Recipe> distinct;
    QSet<QString> titles;
    for (const Recipe& recipe : all + Recipe::defaults()) {
        titles.insert(comparable(recipe.title));
        // The set grows only for a new title, so it is larger than the list just then. After a
        // repeated title both sizes are equal and the recipe is dropped.
        if (titles.size() > distinct.size())
            distinct.append(recipe);
    }
    return distinct;
}

QList<Recipe> workflows()
{
    return workflows(Settings::recipes.value());
}

std::optional<Recipe> titled(const QString& title, const QList<Recipe>& workflows)
{
    const auto match =
        std::ranges::find(workflows, comparable(title), [](const Recipe& recipe) { return comparable(recipe.title); });
    return match == workflows.end() ? std::nullopt : std::optional(*match);
}

Recipe find(const QString& name, const QList<Recipe>& workflows)
{
    // Comes first so that a workflow whose title also begins a longer one can still be reached by
    // its full name.
    if (const auto exact = titled(name, workflows))
        return *exact;
    const QString query = comparable(name);
    // The first test with a match decides. Several matches end the search at once, without trying
    // the later tests.
    for (const auto test : {begins, holds, beginsWords}) {
        QList<Recipe> matches = workflows;
        matches.removeIf([&](const Recipe& recipe) { return !test(comparable(recipe.title), query); });
        if (matches.size() > 1)
            throw ambiguous(name, matches);
        if (matches.size() == 1)
            return matches.first();
    }
    throw Problem(u"No workflow called “%1”. Try `%2 list`."_s.arg(name, Brand::command()));
}

} // namespace parvalo::Cli
