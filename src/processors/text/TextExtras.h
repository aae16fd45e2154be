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

/// The text as `ai` writes it, or a Problem that says what the step needs when there is no AI.
QString written(const QString& text, const Step& step);

} // namespace parvalo::TextExtras
