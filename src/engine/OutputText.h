#pragma once

#include "model/Recipe.h"

namespace parvalo::Engine {

/// The text that a workflow makes of one file.
QString string(const QString& file, const Recipe& recipe);

} // namespace parvalo::Engine
