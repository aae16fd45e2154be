#pragma once

#include "ui/menubar/Pocket.h"

#include <memory>

class QSystemTrayIcon;

namespace parvalo {

class FloatingPanel;

/// The menu-bar item, which here is in the desktop's tray, and its popover.
class PocketBar : public QObject {
public:
    static PocketBar& shared();
    PocketBar();
    ~PocketBar() override;

    /// Sets up the item and the launcher's hot key. Only the first call counts. From then on the item is shown and
    /// hidden by Settings::menuBarVisible.
    void install();
    /// Whether the item is turned on, and there is a tray to show it.
    static bool isVisible();

    void show();
    void close();
    void toggle();
    /// Null while it is closed.
    QWidget* popover() const;

    Pocket pocket;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void acceptDrops(QWidget* item);

    std::unique_ptr<QSystemTrayIcon> m_item;
    std::unique_ptr<FloatingPanel> m_popover;
};

} // namespace parvalo
