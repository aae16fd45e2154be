/*
 * Runs a workflow on typed or pasted text. acceptsInlineText() turns down recipes that rename or
 * that hold one of the listed steps, and transformInline() throws a Problem for these and for
 * empty text before TextTools::transform() does the work.
 */
#include "processors/text/InlineText.h"

#include "model/OpCases.h"
#include "platform/base/Problem.h"
#include "processors/text/TextInput.h"
#include "processors/text/TextTools.h"

#include <algorithm>

namespace parvalo::Recipes {

bool acceptsInlineText(const Recipe& recipe)
{
    const bool writesFiles =
        recipe.hasAny({Op::qr, Op::code128, Op::splitRows, Op::splitColumn, Op::sqlite, Op::combineCSV});
    const bool renames = std::ranges::count(recipe.pipeline, Op::Group::rename, &Step::kind) > 0;
    return (recipe.job == Job::text || recipe.job == Job::csv) && !writesFiles && !renames;
}

QString transformInline(const Recipe& recipe, const QString& text)
{
    recipe.validate();
    if (!acceptsInlineText(recipe))
        throw Problem(u"This workflow requires files."_s);
    if (text.isEmpty())
        throw Problem(u"Paste or type some text first."_s);
    // The size is counted in UTF-8 bytes, not in QChar units: “é” is one unit but two bytes.
    Engine::checkTextSize(text.toUtf8().size());
    Engine::checkIsText(text);
    return TextTools::transform(text, recipe);
}

} // namespace parvalo::Recipes
