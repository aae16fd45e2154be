#pragma once

#include <QColor>

/// How well one colour reads against another, as the accessibility guidelines measure it.
namespace parvalo::Contrast {

/// The least ratio for text, placeholders included.
inline constexpr double text = 4.5;
/// The least ratio for the parts of controls and for symbols.
inline constexpr double control = 3;

/// `top`, translucent or not, laid over an opaque `bottom`.
QColor over(const QColor& top, const QColor& bottom);
/// From 0 for black to 1 for white.
double luminance(const QColor& opaque);
/// From 1 (the same) to 21 (black and white). A translucent foreground is laid over the background first.
double ratio(const QColor& foreground, const QColor& background);
/// Whether dark text reads better on the fill than white does, by how bright it looks.
bool prefersDarkText(const QColor& fill);
/// The fill made only as much darker, keeping its hue, as white text on it needs to reach `least`.
QColor deepenedUnderWhite(const QColor& fill, double least = text);

} // namespace parvalo::Contrast
