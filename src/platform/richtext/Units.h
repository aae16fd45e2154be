#pragma once

namespace parvalo::RichText {

inline constexpr double twipsPerPoint = 20;
/// Drawings in .docx files are measured in these.
inline constexpr double emusPerPoint = 12700;
inline constexpr double pointsPerPixel = 0.75;

} // namespace parvalo::RichText
