#pragma once

#include <cstddef>

namespace parvalo {

/// An accent colour by name. The theme knows its shade in each appearance.
enum class Tint { blue, pink, purple, green, orange, mint, cyan, indigo, teal, red, yellow, brown, gray };
/// From the last of them, for the tables that hold something for each.
constexpr size_t tintCount = size_t(Tint::gray) + 1;

} // namespace parvalo
