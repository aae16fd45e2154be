#pragma once

#include "ui/kit/Themed.h"

#include <QPointer>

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* sidebar();

    QList<Tile*> m_tabs;
    Box* m_page = new Box;
    QPointer<QWidget> m_opener; ///< The control that had the keyboard when it opened, which has it again as it closes.
};

} // namespace parvalo
