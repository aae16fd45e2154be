#pragma once

#include "ui/app/Screens.h"
#include "ui/kit/Themed.h"

#include <QPointer>

namespace parvalo {

class HomeHeader;
class Label;
class MainArea;

/// The main window: header, main area and footer, and the sheets that the home state asks for.
class HomeWindow : public Themed {
public:
    explicit HomeWindow(const Screens& screens);
    ~HomeWindow() override;

    /// A window that comes back starts as a new one, unless it was closed over a sheet.
    Home& home() { return *m_home; }
    void bringForward();
    /// Closing only hides it.
    void onClose(Action action) { m_onClose = std::move(action); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// One kind of sheet. Its key tells what it should be showing, and is nothing while it should be closed.
    struct SheetSlot {
        std::function<std::optional<QString>()> key;
        std::function<Sheet*()> make;
        Action closed;
        QPointer<Sheet> sheet;
        QString shownKey;
    };

    /// The content and sheets of a new home.
    void build();
    void startAfresh();
    void declareSheets();
    void acceptInput(QWidget* content);
    void confirmCopy();
    void applyDockSetting();
    void refreshSoon();
    void refresh();
    void syncSheet(SheetSlot& slot);

    const Screens m_screens;
    std::unique_ptr<Home> m_home;
    HomeHeader* m_header;
    MainArea* m_area;
    Label* m_hint;
    std::vector<SheetSlot> m_sheets;
    Action m_onClose;
    bool m_refreshPending = false;
    bool m_closed = false;
};

} // namespace parvalo
