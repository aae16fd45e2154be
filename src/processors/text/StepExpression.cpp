/*
 * Builds the step's Regex with both time limits, so callers needn't set them.
 */
#include "processors/text/StepExpression.h"

namespace parvalo::TextTools {

Regex expression(const Step& step)
{
    return Regex(step.value, {.timeLimit = Regex::writtenLimit, .wholeLimit = Regex::wholeWrittenLimit});
}

} // namespace parvalo::TextTools
