/*
 * Takes a change in words, shows how it is understood and has the state apply it. The words live
 * in the EditorState; refresh() copies them into the field and decides what stands below, which is
 * suggestions while there are no words and otherwise the reading, once they are long enough.
 * Typing and chips both go through setChange(), and revise() applies the words.
 */
#include "ui/editor/RefineBar.h"

#include "planning/Planner.h"
#include "planning/Recipes.h"
#include "platform/base/Unicode.h"
#include "ui/editor/EditorState.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Understanding.h"

namespace parvalo {
namespace {
constexpr qsizetype mostChips = 3;
}

RefineBar::RefineBar(EditorState& state)
    : m_state(state)
    , m_field(Ui::field(Labels::tryExample.arg(state.recipe.job.example()),
                        [this](const QString& words) { m_state.setChange(words); }))
    , m_apply(Ui::button(u"Apply"_s, [this] { m_state.revise(); })->prominent())
    , m_reading(new Understanding)
{
    m_field->plain()->onSubmit([this] { m_state.revise(); })->named(u"Refine workflow"_s);
    set(Column{Ui::label(u"Refine workflow"_s, Font::headline, Tint::purple)->symbol(u"sparkles"_s),
               Row{m_field, m_apply}.padding(8).on(Ink::canvas, 9), m_chips, m_reading}
            .padding(12));
    surface({Ink::panel, 13});
}

void RefineBar::refresh()
{
    const QString& words = m_state.change;
    m_field->setText(words);
    m_apply->enabled(!words.isEmpty());
    m_chips->shown(words.isEmpty());
    if (words.isEmpty())
        suggest();
    read();
}

void RefineBar::suggest()
{
    // exchange() stores the current steps and gives back the former ones, so the chips are worked
    // out again only after the steps change. At first nothing is stored, which differs from any
    // list, even an empty one.
    if (std::exchange(m_suggestedFor, m_state.recipe.pipeline) == m_state.recipe.pipeline)
        return;
    const QStringList phrases = Recipes::refinements(m_state.recipe).mid(0, mostChips);
    m_chips->rebuild(phrases.join(u'\n'), [&]() -> Item {
        Flow chips;
        for (const QString& phrase : phrases) {
            // Holds its own copy of the phrase, because a click comes after the loop has ended.
            const auto apply = [this, phrase] {
                m_state.setChange(phrase);
                m_state.revise();
            };
            chips.add(Ui::chip(phrase, apply)->tip(u"Apply “%1”"_s.arg(phrase)));
        }
        return chips.isEmpty() ? Item() : chips.spacing(6);
    });
}

void RefineBar::read()
{
    const QString words = Unicode::trimWhiteSpace(m_state.change);
    const bool isEnough = Unicode::count(words) >= Planner::shortestDescription;
    m_reading->shown(isEnough);
    if (!isEnough)
        return;
    const Glance glance = Glance::of([&] { return Planner::edit(m_state.recipe, words); });
    std::optional<QString> fallback;
    // Promised only if the planner's own reading gave no recipe and a model is there to try.
    if (!glance.recipe && Planner::modelAvailable())
        fallback = u"Apple Intelligence will interpret this when you apply."_s;
    m_reading->setGlance(glance, fallback);
}

} // namespace parvalo
