#pragma once

#include "ui/kit/Chain.h"

class QMenu;

namespace parvalo {

class Menu;
using MenuBuilder = std::function<void(Menu&)>;

/// The items of a menu that is about to open. Titles are plain text.
class Menu {
public:
    struct Options {
        QString symbol;
        QString keys; ///< Only shown. Keys::bind makes them work.
        bool enabled = true;
        bool checked = false;
        bool destructive = false;
    };

    Menu& item(const QString& title, Action action);
    Menu& item(const QString& title, Action action, const Options& options);
    Menu& divider();

    /// Opens it and returns at once.
    static void show(QWidget* owner, QPoint globalPosition, const MenuBuilder& build);
    /// As the widget's context menu, by the right button and by the menu key.
    static void attach(QWidget* widget, MenuBuilder build);

private:
    explicit Menu(QMenu* menu);

    QMenu* m_menu;
};

} // namespace parvalo
