#pragma once

class QWidget;

/// The pages of the settings window. Each follows what it shows by itself.
namespace parvalo::SettingsPages {

QWidget* general();
QWidget* access();
QWidget* favourites();
QWidget* ai();
QWidget* about();

} // namespace parvalo::SettingsPages
