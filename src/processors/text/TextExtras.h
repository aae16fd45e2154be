#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace parvalo {
struct Step;
}

namespace parvalo::TextExtras {

/// Runs Summarise, Translate or Tidy writing. It is filled at start-up, before any other thread exists.
extern std::function<QString(const QString& text, const Step& step)> ai;

/// YAML, accents, case styles, wrapping, hex, links, replacing, line affixes and orders, and the AI steps.
/// Nothing for any other operation.
std::optional<QString> apply(const QString& text, const Step& step);

} // namespace parvalo::TextExtras
