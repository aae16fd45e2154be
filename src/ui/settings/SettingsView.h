#pragma once

#include "ui/kit/Themed.h"

namespace parvalo {

class Tile;

/// The settings window. Every change is stored, and takes effect, at once.
class SettingsView : public Themed {
public:
    SettingsView();

    /// Opens the application's one settings window or brings it forward, on that section if one is named.
    static SettingsView* open(const QString& section = {});
    static QStringList sections();

    /// A title that names no section changes nothing.
    void showSection(const QString& title);

private:
    QWidget* sidebar();

    QList<Tile*> m_tabs;
    Box* m_page = new Box;
};

} // namespace parvalo
