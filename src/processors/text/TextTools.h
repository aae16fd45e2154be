#pragma once

#include "processors/text/Csv.h"

namespace parvalo {
struct Recipe;
} // namespace parvalo

/// Text in, text out: nothing here touches a file or keeps any state.
namespace parvalo::TextTools {

/// Runs the steps of a Text or CSV workflow over the text. Rename steps are passed over.
QString transform(const QString& text, const Recipe& recipe);
/// What transform() does for a CSV workflow.
QString csv(const QString& text, const Recipe& recipe);

} // namespace parvalo::TextTools
