/*
 * Chooses where a workflow's text comes from: the model, the image itself or the file's own
 * content. The model's operations are tested first, so the general writesText() branch can't take
 * them.
 */
#include "engine/OutputText.h"

#include "engine/ImageAI.h"
#include "model/OpCases.h"
#include "processors/image/Pictures.h"
#include "processors/text/TextInput.h"

namespace parvalo::Engine {

QString string(const QString& file, const Recipe& recipe)
{
    if (recipe.job == Job::image && recipe.outputIsAny({Op::altText, Op::extractFields}))
        return ImageAI::text(file, recipe);
    if (recipe.job == Job::image && recipe.writesText())
        return textOfImage(file, recipe);
    return textOfFile(file, recipe);
}

} // namespace parvalo::Engine
