/*
 * Builds the rows of one popover section and keeps them in step with the lists given to it. list()
 * turns each entry into a key, and the keyed rows ask for a widget by key, which toolRow() or
 * row() makes. Buttons in the rows act on the pocket or the launcher, and the run buttons follow
 * the pocket's status by themselves.
 */
#include "ui/menubar/PocketRows.h"

#include "platform/base/Json.h"
#include "ui/kit/Label.h"
#include "ui/menubar/Pocket.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/StarButton.h"

namespace parvalo {
namespace {

// Shared by tools and workflows, which differ only in what they pass for the controls. Title and
// detail keep to one line each, and the whole row is named by the title.
QWidget* rowOf(const QString& symbol, Ink tint, const QString& title, const QString& detail, Stack controls)
{
    Box* texts = Column{Ui::label(title, Font::callout.semibold())->lines(1), Ui::note(detail, Font::caption)->lines(1)}
                     .spacing(1)
                     .box();
    return Row{Ui::iconBadge(symbol, tint, 30, 8, Font::body, 0.14), texts->wide(), controls.spacing(10)}
        .spacing(10)
        .padding(8)
        .on({Ink::primary, 0.04}, 10)
        ->named(title);
}

QWidget* toolRow(Utility tool)
{
    return rowOf(tool.icon(), Tint::cyan, tool.rawValue(), tool.detail(),
                 Row{new StarButton(Favourites::id(tool), tool.rawValue()),
                     Ui::button(u"Open"_s, [tool] { QuickPanel::shared().show(tool); })->small()});
}

} // namespace

PocketRows::PocketRows(Pocket& pocket)
    : m_pocket(pocket)
    , m_heading(Ui::note({}, Font::caption.semibold()))
    , m_none(Ui::note()->centred()->hiddenWhenEmpty()->minHeight(60))
    , m_rows(new KeyedRows(6))
{
    set(Column{m_heading, m_none, m_rows}.spacing(12));
}

// Tools come before workflows, in the keys as in the section. Without entries, the section stays
// visible only if `none` has a text.
void PocketRows::list(const QString& heading, const QList<Utility>& tools, const QList<Recipe>& workflows,
                      const QString& none)
{
    QStringList keys;
    for (const Utility tool : tools)
        keys.append(tool.rawValue());
    // All of it rather than its id, so that a saved workflow gets a new row when it is changed.
    for (const Recipe& recipe : workflows)
        keys.append(recipe.toJson().text());
    m_rows->sync(keys, [&](const QString& key) {
        // Finds the entry by its place in the keys: with two tools, index 3 is workflows[1]. Equal
        // keys would lead to the first of them.
        const qsizetype index = keys.indexOf(key);
        return index < tools.size() ? toolRow(tools[index]) : row(workflows[index - tools.size()]);
    });
    m_rows->shown(!keys.isEmpty());
    m_heading->setText(heading.toUpper());
    m_none->setText(keys.isEmpty() ? none : QString());
    shown(!keys.isEmpty() || !none.isEmpty());
}

QWidget* PocketRows::row(const Recipe& recipe)
{
    // The recipe is captured by value, since the row outlives the list it came from.
    Button* edit = Ui::iconButton(u"slider.horizontal.3"_s, u"Review in the editor"_s,
                                  [this, recipe] { m_pocket.openMain(recipe); });
    const QString tip =
        Pocket::needsEditor(recipe) ? u"Opens the editor to ask for a password"_s : u"Run on these files"_s;
    Button* run = Ui::iconButton(u"play.fill"_s, tip, [this, recipe] { m_pocket.run(recipe, this); });
    // The button is the context, so the connection ends with it when the row is replaced. The
    // signal tells only of later changes, so the state at the start is set below.
    connect(&m_pocket, &Pocket::statusChanged, run, [this, run] { run->enabled(m_pocket.canRun()); });
    return rowOf(Kinds::icon(recipe), recipe.job.tint(), recipe.title, recipe.summary(),
                 Row{new StarButton(recipe.title, recipe.title), edit->ink(Ink::secondary)->fixedSize(26, 26),
                     run->prominent()->small()->fixedWidth(34)->enabled(m_pocket.canRun())});
}

} // namespace parvalo
