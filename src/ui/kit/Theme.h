#pragma once

#include <functional>

class QObject;

/// The appearance, dark or light. It is the same for every window and follows the "appearance" setting as it changes.
namespace parvalo::Theme {

/// Gives the application its style, font and palette. Every Themed window calls it; only the first call counts.
void install();
bool isDark();
/// Calls back after each switch, for as long as the context lives. What is painted with an Ink needs none of this.
void observe(QObject* context, std::function<void()> onChange);

} // namespace parvalo::Theme

namespace parvalo::Preferences {

/// "light" is light, "system" is what the desktop prefers, and anything else is dark.
void applyAppearance();

} // namespace parvalo::Preferences
