#include "ui/app/HomeWindow.h"

#include "model/Brand.h"
#include "planning/AIStatus.h"
#include "platform/base/Settings.h"
#include "ui/app/HomeHeader.h"
#include "ui/app/MainArea.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Kit.h"
#include "ui/shared/ExportHistory.h"
#include "ui/shared/Windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace parvalo {
namespace {

constexpr QSize defaultSize(1050, 790);
constexpr QSize smallestSize(940, 650);
/// The frame is not known before the window shows, and must not push the footer off a small screen.
constexpr QSize frameAllowance(8, 40);
constexpr std::chrono::seconds confirmationTime{3};
const QString usualHint = u"On this Mac   ·   ⌘F to search"_s;

Sheet* historySheet()
{
    auto* sheet = new Sheet(600, 450);
    Column{new ExportHistory([sheet] { sheet->dismiss(); })}.padding(22).attachTo(sheet);
    sheet->setAccessibleName(u"Export history"_s);
    Focus::startAtFirstStop(sheet);
    return sheet;
}

std::optional<QString> keyIf(bool shown)
{
    return shown ? std::optional(QString()) : std::nullopt;
}

} // namespace

HomeWindow::HomeWindow(const Screens& screens)
    : m_screens(screens)
{
    setWindowTitle(Brand::name());
    setMinimumSize(smallestSize);
    resize(defaultSize.boundedTo(screen()->availableSize() - frameAllowance));
    Keys::bind(this, u"⌘,"_s, [] { Windows::shared().showSettings(); });
    Keys::bind(this, u"⌘W"_s, [this] { close(); });
    Keys::bind(this, u"⌘Q"_s, [] { QCoreApplication::exit(); });
    connect(&Setup::shared(), &Setup::changed, this, &HomeWindow::refreshSoon);
    connect(&AIStatus::shared(), &AIStatus::changed, this, &HomeWindow::refreshSoon);
    Settings::launcherShortcut.observe(this, [this] { refreshSoon(); });
    Settings::dock.observe(this, [this] { applyDockSetting(); });
    build();
}

HomeWindow::~HomeWindow()
{
    // The views and the sheets refer to the state, which as a member would go before them.
    while (QWidget* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

void HomeWindow::build()
{
    m_home = std::make_unique<Home>();
    m_header = new HomeHeader(*m_home, m_screens);
    m_area = new MainArea(*m_home, m_screens, [this] { confirmCopy(); });
    m_hint = Ui::note(usualHint, Font::caption);
    const Stack footer = Row{Ui::note(u"Original files are preserved"_s, Font::caption)->symbol(u"checkmark.shield"_s),
                             Stretch{}, m_hint}
                             .padding(24, 10);
    Box* content = Column{m_header, Divider{}, m_area, Divider{}, footer}.spacing(0).box();
    Layers{content}.attachTo(this);
    acceptInput(content);
    declareSheets();
    connect(m_home.get(), &Home::changed, this, &HomeWindow::refreshSoon);
    refresh();
}

void HomeWindow::startAfresh()
{
    // Only while it is hidden, so that none of the views is in the midst of handling an event.
    while (QWidget* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    delete layout();
    m_sheets.clear();
    m_home.reset();
    build();
}

void HomeWindow::acceptInput(QWidget* content)
{
    const auto drop = [this](const QList<QUrl>& urls) {
        m_home->intake(urls);
        return !urls.isEmpty();
    };
    // On the content, which a sheet disables, rather than on the window.
    DropTarget::forFiles(content, drop)->highlight(Surface{{Tint::blue, 0.12}, 20}.outlined(Tint::blue, 3), 6);
    Keys::bind(content, u"⌘V"_s, [this] { m_screens.paste(*m_home); });
}

void HomeWindow::declareSheets()
{
    Home& home = *m_home;
    const Screens& screens = m_screens;
    m_sheets = {
        {[&] { return keyIf(home.history); }, historySheet, [&] { home.historyClosed(); }},
        {[&] { return home.annotating; }, [&] { return screens.annotator(*home.annotating); },
         [&] { home.annotatorClosed(); }},
        {[&] { return home.developer ? std::optional(home.developer->rawValue()) : std::nullopt; },
         [&] { return screens.utility(*home.developer); }, [&] { home.utilityClosed(); }},
        {[&] { return home.screen ? std::optional(home.screen->rawValue()) : std::nullopt; },
         [&] { return screens.tool(home, *home.screen, home.handed); }, [&] { home.screenClosed(); }},
        {[] { return keyIf(Setup::shared().showing()); }, [&] { return screens.guide(); },
         [] { Setup::shared().setShowing(false); }},
        {[&] { return home.active ? std::optional(home.active->session.toString()) : std::nullopt; },
         [&] { return screens.editor(home, *home.active); }, [&] { home.editorClosed(); }},
    };
}

void HomeWindow::syncSheet(SheetSlot& slot)
{
    const std::optional<QString> key = slot.key();
    const bool isUp = slot.sheet && !slot.sheet->isDismissed();
    if (isUp && key == slot.shownKey)
        return;
    if (isUp)
        slot.sheet->dismiss();
    if (!key)
        return;
    slot.shownKey = *key;
    slot.sheet = slot.make();
    if (!slot.sheet)
        return slot.closed();
    // A sheet that gives way to its successor must not clear the successor's state.
    slot.sheet->onDismiss(this, [&slot, key] {
        if (slot.key() == key)
            slot.closed();
    });
    slot.sheet->open(this);
}

void HomeWindow::refreshSoon()
{
    if (!std::exchange(m_refreshPending, true))
        QMetaObject::invokeMethod(this, &HomeWindow::refresh, Qt::QueuedConnection);
}

void HomeWindow::refresh()
{
    m_refreshPending = false;
    m_header->refresh();
    m_area->refresh();
    if (!isVisible())
        return;
    for (SheetSlot& slot : m_sheets)
        syncSheet(slot);
}

void HomeWindow::confirmCopy()
{
    m_hint->setText(u"MCP configuration copied"_s);
    QTimer::singleShot(confirmationTime, this, [this] { m_hint->setText(usualHint); });
}

void HomeWindow::applyDockSetting()
{
    // Docks and task bars leave a tool window out. Without a tray it would then be out of reach.
    const bool leavesDock = !Settings::dock.value() && QSystemTrayIcon::isSystemTrayAvailable();
    if (leavesDock == (windowType() == Qt::Tool))
        return;
    const bool wasVisible = isVisible();
    QWidget* inUse = QApplication::activeWindow();
    setWindowFlags(leavesDock ? Qt::Tool : Qt::Window);
    setVisible(wasVisible);
    // It comes back as a new window, which would cover the settings while their switch is being used.
    if (wasVisible && inUse) {
        inUse->raise();
        inUse->activateWindow();
    }
}

void HomeWindow::bringForward()
{
    m_screens.closeMenuBarPopover();
    if (!isVisible()) {
        // As the window that opened at launch. What it was showing goes, but for a sheet and what lies under it.
        if (std::exchange(m_closed, false) && !Sheet::topmost(this))
            startAfresh();
        applyDockSetting();
        show();
        m_screens.installMenuBar();
        m_home->appear();
        refreshSoon();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void HomeWindow::closeEvent(QCloseEvent*)
{
    m_closed = true;
    if (m_onClose)
        m_onClose();
}

} // namespace parvalo
