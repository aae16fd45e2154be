/*
 * Shows a glance as a row with its kind and steps, or as a short note when it holds no recipe.
 * Each call sets both the content and the accessible name anew.
 */
#include "ui/shared/Understanding.h"

#include "ui/kit/Label.h"
#include "ui/kit/Scroll.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

Item stepsOf(const Recipe& recipe)
{
    Row steps;
    for (const Step& step : recipe.pipeline) {
        // Only from the second step on, so three steps get two chevrons.
        if (!steps.isEmpty())
            steps.add(Ui::symbol(u"chevron.right"_s, Font::caption2, Ink::secondary));
        steps.add(
            Ui::label(step.summary(), Font::callout)->lines(1)->on({{Ink::primary, 0.07}, Surface::capsule}, 8, 3));
    }
    Label* kind = Ui::label(recipe.job.rawValue(), Font::callout.semibold(), recipe.job.tint());
    kind->symbol(Kinds::icon(recipe.job))->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Row{kind, Ui::strip(steps.spacing(4))}.spacing(6);
}

} // namespace

void Understanding::setGlance(const Glance& glance, const std::optional<QString>& fallback)
{
    if (const auto& recipe = glance.recipe) {
        named(u"Understood as %1: %2"_s.arg(recipe->job.rawValue(), recipe->steps().join(u", then ")));
        set(stepsOf(*recipe));
        // The line's own name says all of it at once; its pieces read one by one would only repeat it.
        for (QWidget* piece : findChildren<QWidget*>())
            Ui::setDecorative(piece);
        return;
    }
    // Clears the name that an earlier glance with a recipe may have left, which would no longer
    // fit the note.
    named({});
    set(Ui::note(fallback.value_or(glance.note), Font::callout)
            ->symbol(fallback ? u"sparkles"_s : u"questionmark.circle"_s)
            ->lines(2));
}

} // namespace parvalo
