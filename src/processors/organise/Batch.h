#pragma once

#include "model/Recipe.h"

namespace parvalo::Media {

/// Writes the one file that a join, an archive or an inventory makes of all the inputs.
void batch(const Recipe& recipe, const QStringList& files, const QString& folder);

} // namespace parvalo::Media
