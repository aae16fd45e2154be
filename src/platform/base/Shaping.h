#pragma once

namespace parvalo::Unicode {

/// Whether it is of a script whose letters join or change places, such as Arabic or Devanagari. Other text goes into a
/// PDF unshaped, because ligatures have no character of their own and would be lost to searching.
bool needsShaping(char32_t character);

} // namespace parvalo::Unicode
