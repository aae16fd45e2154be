#pragma once

#include "processors/text/Csv.h"

namespace parvalo {
struct Recipe;
struct Step;
} // namespace parvalo

/// Text in, text out: nothing here touches a file or keeps any state.
namespace parvalo::TextTools {

/// Runs the steps of a Text or CSV workflow over the text. Rename steps are passed over.
QString transform(const QString& text, const Recipe& recipe);
/// What transform() does for a CSV workflow.
QString csv(const QString& text, const Recipe& recipe);

// transform() offers each step to these in turn. Each gives nothing for an operation that is not its own.
/// TextExtras::apply, then encodings, number bases, dates, counting and finding.
std::optional<QString> extra(const QString& text, const Step& step);
/// HTML to text, letter case, punctuation, and the line operations that count or take a parameter.
std::optional<QString> more(const QString& text, const Step& step);

} // namespace parvalo::TextTools
