/*
 * Passes a writing step to the function held in `ai`, and throws a Problem that names the step
 * while none is set.
 */
#include "processors/text/TextExtras.h"

#include "model/Step.h"
#include "platform/base/Problem.h"

namespace parvalo::TextExtras {

std::function<QString(const QString& text, const Step& step)> ai;

QString written(const QString& text, const Step& step)
{
    if (!ai)
        throw Problem(u"%1 needs Apple Intelligence or your own AI key."_s.arg(step.op.rawValue()));
    return ai(text, step);
}

} // namespace parvalo::TextExtras
