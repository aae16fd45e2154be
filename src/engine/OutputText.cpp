#include "engine/OutputText.h"

#include "platform/base/Problem.h"
#include "processors/image/Recognise.h"
#include "processors/text/TextInput.h"

namespace parvalo::Engine {

QString string(const QString& file, const Recipe& recipe)
{
    if (recipe.job == Job::image && recipe.outputIsAny({Op::altText, Op::extractFields}))
        throw Problem(u"This kind of file can’t be processed yet."_s);
    if (recipe.job == Job::image && recipe.writesText())
        return textOfImage(file, recipe);
    return textOfFile(file, recipe);
}

} // namespace parvalo::Engine
