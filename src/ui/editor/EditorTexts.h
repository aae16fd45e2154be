#pragma once

#include "model/Recipe.h"

/// What the editor says about a workflow.
namespace parvalo::EditorTexts {

/// The sentence under the steps.
QString hint(const Recipe& recipe, bool takesText);
/// Where each AI step runs, or why they can't.
QString aiLine(const Recipe& recipe);
/// "Sends content to Claude" when an AI step does that; nothing while the work stays on this computer.
std::optional<QString> sending(const Recipe& recipe);

} // namespace parvalo::EditorTexts
