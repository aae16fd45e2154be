/*
 * Offers the operations that a recipe can take, grouped in sections and narrowed by a search
 * field. The constructor builds the rows once; after that `search` only shows or hides them and
 * keeps `m_matches` in step. Clicking a row, or submitting the field while something matches,
 * passes an operation to `m_choose`.
 */
#include "ui/steps/StepPicker.h"

#include "planning/AIAccess.h"
#include "platform/base/Settings.h"
#include "platform/base/Unicode.h"
#include "ui/kit/Kit.h"

namespace parvalo {
namespace {

// The sections appear in this order. Rows are built group by group from this table, so a group
// needs an entry here for its operations to be listed.
constexpr std::pair<Op::Group, QStringView> sections[] = {
    {Op::Group::change, u"slider.horizontal.3"},
    {Op::Group::output, u"square.and.arrow.down"},
    {Op::Group::rename, u"character.cursor.ibeam"},
};

} // namespace

StepPicker::StepPicker(const Recipe& recipe, std::function<void(Op)> choose)
    : Popover(330, 390)
    , m_recipe(recipe)
    , m_choose(std::move(choose))
    , m_nothing(Ui::note(u"No matching steps"_s)->on({}, 8, 8))
{
    Column list;
    // The empty search gives the widest set, so later searches find their rows already built.
    const QList<Op> offered = matches(recipe, {});
    for (const auto& [group, symbol] : sections) {
        Label* title = Ui::note(rawValue(group), Font::caption.bold())->symbol(symbol.toString());
        m_headers.append({group, Row{title}.padding(8, 6, 8, 0).box()});
        list.add(m_headers.last().second);
        for (const Op op : offered) {
            if (op.tool().kind != group)
                continue;
            m_rows.append({op, makeRow(op)});
            list.add(m_rows.last().second);
        }
    }
    m_list = Ui::scroll(list.add(m_nothing).spacing(2));

    TextField* field = Ui::field(u"Search steps"_s, [this](const QString& text) { search(text); });
    field->onSubmit([this] {
        // Submitting takes the first match, and does nothing when the search has none.
        if (!m_matches.isEmpty())
            m_choose(m_matches.first());
    });
    Column{field, m_list}.padding(12).attachTo(this);
    field->setFocus();
    // Comes last because it uses the rows, the headers, the note and the list made above. It also
    // fills `m_matches`, so the field can be submitted before anything is typed.
    search({});
}

QList<Op> StepPicker::matches(const Recipe& recipe, const QString& search)
{
    const QString query = Unicode::trimSpaces(search);
    const bool showsAI = Settings::aiVisible.value();
    QList<Op> ops = recipe.choices();
    ops.removeIf([&](Op op) {
        const Tool& tool = op.tool();
        // The title or the description may match, in either case. Spaces around the query are
        // trimmed first, so a query of spaces alone counts as empty and filters nothing by text.
        const bool fits =
            tool.title.contains(query, Qt::CaseInsensitive) || tool.about.contains(query, Qt::CaseInsensitive);
        return (op.isAI() && !showsAI) || !(query.isEmpty() || fits);
    });
    return ops;
}

QWidget* StepPicker::makeRow(Op op)
{
    Row title{Ui::label(op.rawValue(), Font::body.medium())->lines(1)};
    if (op.isAI())
        title.add(Ui::label(AIAccess::badge(op), Font::caption2, Tint::purple)->symbol(u"sparkles"_s)->lines(1));
    Row row{Column{title.spacing(5), Ui::note(op.tool().about.toString(), Font::caption)->lines(2)->wide()}.spacing(1)};
    // Tested against the recipe copied at construction, so the mark doesn't follow later changes
    // to the workflow.
    if (m_recipe.has(op))
        row.add(Ui::symbol(u"checkmark"_s, Font::body, Ink::secondary)->named(u"Already in workflow"_s));
    return Ui::tile(op.rawValue(), row.padding(8, 5), [this, op] { m_choose(op); })->wide();
}

void StepPicker::search(const QString& text)
{
    m_matches = matches(m_recipe, text);
    for (const auto& [op, row] : std::as_const(m_rows))
        Ui::setShown(row, m_matches.contains(op));
    // A header stays only while at least one match belongs to its group, so no title stands over
    // an empty section.
    for (const auto& [group, header] : std::as_const(m_headers))
        Ui::setShown(header, std::ranges::any_of(m_matches, [&](Op op) { return op.tool().kind == group; }));
    m_nothing->shown(m_matches.isEmpty());
    m_list->scrollToTop();
}

} // namespace parvalo
