#pragma once

#include <QString>

#include <optional>

namespace parvalo::Engine {

/// Width ÷ height from a text such as "16:9". Pieces that aren't numbers are passed over.
std::optional<double> ratio(const QString& text);

} // namespace parvalo::Engine
