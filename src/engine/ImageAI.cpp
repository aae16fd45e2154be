/*
 * Passes pictures to a model through the `vision` hook and returns either the output text or a
 * stem for the new file name. Both entry points go through answer(), which throws a Problem while
 * the hook is unset.
 */
#include "engine/ImageAI.h"

#include "files/Intake.h"
#include "model/OpCases.h"
#include "platform/base/Problem.h"
#include "processors/text/TextInput.h"

namespace parvalo::ImageAI {
namespace {

QString answer(Op op, const QString& file, const Recipe& recipe)
{
    if (!vision)
        throw Problem(u"%1 needs your own AI key. Set it up in Settings → AI."_s.arg(op.rawValue()));
    return vision(op, file, recipe);
}

} // namespace

std::function<QString(Op, const QString&, const Recipe&)> vision;

QString text(const QString& file, const Recipe& recipe)
{
    if (recipe.outputIsAny({Op::extractFields}))
        return answer(Op::extractFields, file, recipe);
    // Only the alt text is postprocessed. Extracted fields are returned just as the model gave
    // them.
    return Engine::postprocess(answer(Op::altText, file, recipe), recipe);
}

std::optional<QString> stem(const QString& file, const Recipe& recipe)
{
    // The recipe is tested first, so other workflows don't classify the file.
    if (!recipe.has(Op::contentName) || Intake::classify(file) != Job::image)
        return {};
    return answer(Op::contentName, file, recipe);
}

} // namespace parvalo::ImageAI
