#pragma once

namespace parvalo {

/// An accent colour by name. The theme knows its shade in each appearance.
enum class Tint { blue, pink, purple, green, orange, mint, cyan, indigo, teal, red, yellow, brown, gray };

} // namespace parvalo
