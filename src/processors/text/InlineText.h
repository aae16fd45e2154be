#pragma once

#include "model/Recipe.h"

/// Workflows on pasted text, with no files involved.
namespace parvalo::Recipes {

bool acceptsInlineText(const Recipe& recipe);
/// Validates the workflow and the text, and runs the one on the other.
QString transformInline(const Recipe& recipe, const QString& text);

} // namespace parvalo::Recipes
