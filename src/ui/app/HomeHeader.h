#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Home;
namespace Focus {
class ArrowGroup;
}
class TextField;
struct Screens;

/// The application's menu, the categories, the search field and the buttons beside it.
class HomeHeader : public Box {
public:
    HomeHeader(Home& home, const Screens& screens);
    void refresh();

private:
    struct Tab {
        QString title;
        Ink tint;
        Button* button;
    };

    QWidget* applicationMenu(const Screens& screens);
    QWidget* categoryStrip();
    QWidget* searchField();

    Home& m_home;
    QList<Tab> m_tabs;
    Focus::ArrowGroup* m_tabKeys = nullptr;
    TextField* m_search = nullptr;
    Button* m_clear = nullptr;
    Button* m_browse = nullptr;
};

} // namespace parvalo
