#pragma once

#include "support/Support.h"

namespace parvalo {

/// Makes files that the workflow has something to do with. Returns those to run it on.
QStringList samplesFor(const Recipe& recipe, const Scratch& folder);
/// Expects that another program, or failing that a strict reader of ours, can open the result.
void expectOpens(const QString& file);

} // namespace parvalo
