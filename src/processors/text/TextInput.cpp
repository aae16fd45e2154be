/*
 * Checks text input and connects workflows to TextTools::transform. A file goes through the size
 * check, the reading, the check for null characters and then the steps. postprocess() starts a
 * second run for text that an output step has produced.
 */
#include "processors/text/TextInput.h"

#include "model/OpCases.h"
#include "model/Recipe.h"
#include "platform/base/Files.h"
#include "processors/text/TextTools.h"

namespace parvalo::Engine {

void checkTextSize(qint64 bytes)
{
    // Exactly 16,777,216 bytes still pass.
    constexpr qint64 maximumBytes = 16 * 1024 * 1024;
    if (bytes > maximumBytes)
        throw Problem(u"Text input exceeds 16 MB."_s);
}

void checkIsText(const QString& text)
{
    if (text.contains(QChar::Null))
        throw Problem(u"Choose UTF-8 text."_s);
}

QString textOfFile(const QString& file, const Recipe& recipe)
{
    // The size is checked before reading, so that a file over the limit is never loaded.
    checkTextSize(Files::size(file));
    const QString text = Files::readText(file);
    checkIsText(text);
    // The steps that draw a code have no case in TextTools and would throw there.
    return TextTools::transform(text, recipe.hasAny({Op::qr, Op::code128}) ? recipe.withoutOutputs() : recipe);
}

QString postprocess(const QString& text, const Recipe& recipe)
{
    const Step* output = recipe.outputStep();
    if (!output)
        return text;
    // The pointer's distance from the start is the step's index: for index 2, the steps from 3 on
    // remain. If none remain, the text comes back unchanged.
    const QList<Step> later = recipe.pipeline.sliced(output - recipe.pipeline.constData() + 1);
    return TextTools::transform(text, Recipe::withSteps(u"Extracted text"_s, Job::text, later));
}

} // namespace parvalo::Engine
