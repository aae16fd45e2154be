#pragma once

// Apart from Geometry.h, so that video steps can keep to it without the picture libraries.
namespace parvalo::Geometry {

/// The most that a picture may be decoded at or grow to.
inline constexpr double mostPixels = 80'000'000;

} // namespace parvalo::Geometry
