#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Home;
class Label;
class Menu;
struct Screens;

/// The page's title and the window's commands.
class TitleRow : public Box {
public:
    /// `copied` is called when the assistant configuration has been put on the clipboard.
    TitleRow(Home& home, const Screens& screens, Action copied);
    void refresh();

private:
    void offerImports(Menu& menu);
    void offerKinds(Menu& menu);

    Home& m_home;
    const Screens& m_screens;
    Action m_copied;
    Label* m_title;
    Button* m_launcher;
};

} // namespace parvalo
