#pragma once

#include "model/Step.h"
#include "platform/base/Regex.h"

namespace parvalo::TextTools {

/// The expression that a step's text is, under the tester's time limit for each line or cell, so that a run with a
/// runaway one fails with "This expression is too complex for this text." instead of never ending, and under a bound
/// on the whole step's matching, so that many lines that each stay under the first can't add up to hours.
Regex expression(const Step& step);

} // namespace parvalo::TextTools
