/*
 * Fills the tile that suggests a workflow, with a heading, a picture, the numbered steps and
 * buttons to open it or move on. featured picks candidates from a catalogue, and suggest takes a
 * list, drops what was used recently and decides which one to show. m_suggestions and m_index
 * together name the current workflow, and refresh redraws the tile from them. The tile starts
 * hidden and is hidden whenever the list is empty, because current() needs a valid index.
 */
#include "ui/home/TryThis.h"

#include "planning/AIAccess.h"
#include "platform/base/Numbers.h"
#include "ui/home/Art.h"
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

/// A picture of the workflow itself, where there is one, or else of its kind.
Figure pictureOf(const Recipe& recipe)
{
    // Built once, on first use, and looked up by exact title, so a workflow that is renamed falls
    // back to the picture of its kind.
    static const QHash<QString, Art> pictures{
        {u"Web images"_s, Art::resize(u"4032 px"_s, u"1600 px"_s)},
        {u"Product squares"_s, Art::resize(u"4032 px"_s, u"1200 px"_s)},
        {u"Email photos"_s, Art::shrink(u"4.2 MB"_s, u"140 KB"_s)},
        {u"Isolate subject"_s, Art::cutout},
        {u"Clean PDF text"_s, Art::of(ToolScreen::extractText)},
        {u"Summarise a PDF"_s, Art::summary},
        {u"Summarise a document"_s, Art::summary},
        {u"Tidy a list"_s, Art::tidy},
        {u"Extract email addresses"_s, Art::emails},
        {u"Extract links"_s, Art::symbol(u"link"_s, Tint::purple)},
        {u"Sort descending"_s, Art::code({u"pear"_s, u"fig"_s, u"apple"_s}, Tint::purple)},
        {u"CSV to JSON"_s, Art::json},
        {u"Batch rename"_s, Art::rename},
        {u"Trim audio"_s, Art::trim(true)},
        {u"Normalise loudness"_s, Art::levels},
        {u"Trim video"_s, Art::trim(false)},
        {u"Rotate video"_s, Art::symbol(u"rotate.right"_s, Tint::indigo)},
        {u"Mirror video"_s, Art::symbol(u"arrow.left.and.right"_s, Tint::indigo)},
        {u"Vertical flip"_s, Art::symbol(u"arrow.up.arrow.down"_s, Tint::indigo)},
        {u"Document text"_s, Art::convert(u"DOCX"_s, u"TXT"_s, Tint::teal)},
    };
    const auto own = pictures.find(recipe.title);
    // The picture takes the tint of the recipe's job, except for what an entry above was given its
    // own tint for.
    return own == pictures.end() ? Draw::kindArt(recipe.job) : own->view(recipe.job.tint());
}

Item steps(const Recipe& recipe)
{
    const Tint tint = recipe.job.tint();
    Grid grid;
    int number = 0;
    for (const Step& step : recipe.pipeline) {
        // Counts from 1, as the number is raised before it is printed.
        Label* mark = Ui::label(QString::number(++number), Font::subheadline.bold(), tint)->centred();
        grid.add(Row{mark->on({{tint, 0.16}, Surface::capsule}, 0, 4)->fixedSize(22, 22),
                     Column{Ui::label(step.summary(), Font::headline)->lines(1),
                            Ui::note(step.detail(), Font::subheadline)->lines(3)->wide()}
                         .spacing(2)
                         .padding(0, 2, 0, 0)}
                     .top()
                     .spacing(10));
    }
    return grid.columns(2).spacing(14, 10).padding(2, 0, 2, 2);
}

Item pictureAndSteps(const Recipe& recipe)
{
    constexpr double enlargement = 1.7;
    const Surface stage{{recipe.job.tint(), 0.09}, 14};
    return Column{Column{pictureOf(recipe).view(Qt::AlignCenter, enlargement)}.padding(10).on(stage), steps(recipe)}
        .spacing(14);
}

} // namespace

// Collects the eligible workflows by kind, then deals them out in rounds. With three of kind A and
// one of kind B, the result is A1, B1, A2, A3. The order of kinds is that of Kinds::browsable(),
// and a kind it doesn't list is left out.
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
        // mid() gives an empty list past the end, so a kind that has run out adds nothing and
        // needs no check.
        for (const Job job : Kinds::browsable())
            interleaved += pool.value(job).mid(position, 1);
    }
    return interleaved;
}

// The recipe is copied before it is handed to open, because current() refers into m_suggestions
// and a call to suggest() during the opening would replace that list.
TryThis::TryThis(std::function<void(const Recipe&)> open)
    : m_another(Ui::button(u"Another"_s, u"arrow.clockwise"_s))
    , m_open(Ui::button(u"Try it"_s, [this, open] { open(Recipe(current())); })->large()->minWidth(84))
{
    // Wraps round at the end: with three suggestions, index 2 is followed by 0.
    m_another->plain()->styled(Font::callout)->ink(Ink::secondary)->tip(u"Suggest another workflow"_s)->onClick([this] {
        m_index = (m_index + 1) % m_suggestions.size();
        refresh();
    });
    set(Column{Row{Ui::label(u"Try this"_s, Font::title3.bold()), Stretch{}, m_another}.top(),
               Row{m_heading, Stretch{}, m_open}, m_picture}
            .spacing(14)
            .padding(Bento::cellPadding));
    // Nothing can be shown until suggest() has delivered a list.
    shown(false);
}

void TryThis::suggest(const QList<Recipe>& workflows, const QStringList& recents)
{
    QList<Recipe> untried = workflows;
    untried.removeIf([&](const Recipe& recipe) { return recents.contains(recipe.title); });
    if (untried.isEmpty())
        untried = workflows;
    // An unchanged list leaves the tile alone, along with the place reached by pressing the
    // button.
    if (untried == m_suggestions)
        return;
    // What is shown stays, unless it has just been tried; then the next one takes its place.
    const qsizetype kept = m_suggestions.isEmpty() ? -1 : untried.indexOf(current());
    // With A, B, C and B showing at index 1, trying B leaves A, C and index 1 now means C. Had C
    // at index 2 been tried, 2 would be past the end of A, B and the index returns to 0. This has
    // to be settled before m_suggestions is replaced, since current() reads the old list.
    m_index = kept >= 0 ? kept : m_index < untried.size() ? m_index : 0;
    m_suggestions = untried;
    shown(!m_suggestions.isEmpty());
    if (!m_suggestions.isEmpty())
        refresh();
}

// Call it with at least one suggestion and after any change to m_index or m_suggestions; nothing
// else brings the tile up to date.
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
