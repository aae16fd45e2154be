#pragma once

#include "model/Recipe.h"

namespace parvalo::Modules {

/// Documents: reading, writing and laying them out.
struct Documents {
    void (*convert)(const QString& file, const Recipe& recipe, const QString& output);
};

} // namespace parvalo::Modules
