#include "ui/home/TryThis.h"

#include "planning/AIAccess.h"
#include "platform/base/Numbers.h"
#include "ui/home/Bento.h"
#include "ui/home/KindArt.h"
#include "ui/kit/Pieces.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

Item heading(const Recipe& recipe)
{
    const QString facts = recipe.job.rawValue() + u" · "_s + Numbers::counted(recipe.pipeline.size(), u"step");
    return Row{Ui::iconBadge(Kinds::icon(recipe), recipe.job.tint(), 44, 12, Font(20)),
               Column{Ui::label(recipe.title, Font(19).bold())->lines(1), Ui::note(facts, Font::callout)}.spacing(1)}
        .spacing(12);
}

Item steps(const Recipe& recipe)
{
    const Tint tint = recipe.job.tint();
    Column list;
    int number = 0;
    for (const Step& step : recipe.pipeline) {
        Label* mark = Ui::label(QString::number(++number), Font::subheadline.bold(), tint)->centred();
        list.add(Row{mark->on({{tint, 0.16}, Surface::capsule}, 0, 4)->fixedSize(22, 22),
                     Column{Ui::label(step.summary(), Font::headline)->lines(1),
                            Ui::note(step.detail(), Font::subheadline)->lines(2)->wide()}
                         .spacing(2)
                         .padding(0, 2, 0, 0)}
                     .top()
                     .spacing(10));
    }
    return list.spacing(12).middle();
}

Item pictureAndSteps(const Recipe& recipe)
{
    constexpr double enlargement = 1.45;
    Box* picture = Column{Draw::kindArt(recipe.job).view(Qt::AlignCenter, enlargement)}.padding(8).on(Ink::well, 14);
    return Row{picture, Column{steps(recipe)}.middle().box()->wide()->tall()}.spacing(16);
}

} // namespace

QList<Recipe> TryThis::featured(const QList<Recipe>& catalogue)
{
    constexpr int mostOfAKind = 4;
    QHash<Job, QList<Recipe>> pool;
    for (const Recipe& recipe : catalogue) {
        if (recipe.pipeline.size() > 1 && !AIAccess::problem(recipe))
            pool[recipe.job].append(recipe);
    }
    QList<Recipe> interleaved;
    for (int position = 0; position < mostOfAKind; ++position) {
        for (const Job job : Kinds::browsable())
            interleaved += pool.value(job).mid(position, 1);
    }
    return interleaved;
}

TryThis::TryThis(std::function<void(const Recipe&)> open)
    : m_another(Ui::button(u"Another"_s, u"arrow.clockwise"_s))
    , m_open(Ui::button(u"Open workflow"_s, [this, open] { open(Recipe(current())); })->large())
{
    m_another->plain()->styled(Font::callout)->ink(Ink::secondary)->tip(u"Suggest another workflow"_s)->onClick([this] {
        m_index = (m_index + 1) % m_suggestions.size();
        refresh();
    });
    set(Column{Row{Ui::label(u"Try this"_s, Font::title3.bold()), Stretch{}, m_another}.top(),
               Row{m_heading, Stretch{}, m_open}, m_picture}
            .spacing(14)
            .padding(Bento::cellPadding));
}

void TryThis::suggest(const QList<Recipe>& workflows, const QStringList& recents)
{
    QList<Recipe> untried = workflows;
    untried.removeIf([&](const Recipe& recipe) { return recents.contains(recipe.title); });
    if (untried.isEmpty())
        untried = workflows;
    // What is shown stays, unless it has just been tried; then the next one takes its place.
    const qsizetype kept = m_suggestions.isEmpty() ? -1 : untried.indexOf(current());
    m_index = kept >= 0 ? kept : m_index < untried.size() ? m_index : 0;
    m_suggestions = untried;
    shown(!m_suggestions.isEmpty());
    if (!m_suggestions.isEmpty())
        refresh();
}

void TryThis::refresh()
{
    const Recipe& recipe = current();
    m_heading->rebuild(recipe.title, [&] { return heading(recipe); });
    m_picture->rebuild(recipe.title, [&] { return pictureAndSteps(recipe); });
    m_another->enabled(m_suggestions.size() > 1);
    m_open->prominent(recipe.job.tint());
    surface(Bento::cellSurface(recipe.job.tint()));
}

} // namespace parvalo
