#pragma once

#include "files/FreeNames.h"
#include "model/Recipe.h"

namespace parvalo::Engine {

/// Puts a copy of the file into a sub-folder for its kind or its month, or extracts it into a folder of its own.
void organise(const Recipe& recipe, const QString& file, qsizetype index, const QString& folder, FreeNames& names);

} // namespace parvalo::Engine
