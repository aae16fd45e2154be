/*
 * Lays out the settings window as a sidebar of tabs beside one page box, both driven by the table
 * allSections. A tab press ends in showSection(), which marks the tab and has the box rebuilt with
 * that section's page. open() keeps one window for the process and remembers the control that had
 * the focus, and closeEvent() gives it back. Tabs are appended in table order, so one index serves
 * both the table and m_tabs.
 */
#include "ui/settings/SettingsView.h"

#include "ui/kit/Keys.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/settings/AutomationSettings.h"
#include "ui/settings/Pages.h"
#include "ui/shared/ExportHistory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace parvalo {
namespace {

constexpr QSize windowSize(880, 640);
constexpr int sidebarWidth = 196;
constexpr int pageMargin = 26;
constexpr double tabRadius = 9;

struct Section {
    QStringView title;
    QStringView symbol;
    Tint tint;
    QWidget* (*make)();
    bool fillsPage = false; ///< It brings its own heading, and scrolls by itself.
};

QWidget* automation()
{
    return new AutomationSettings(Watcher::shared());
}

QWidget* history()
{
    return new ExportHistory;
}

// The order here is the order of the sidebar, and a new window starts on the first entry. Titles
// must differ, as showSection() finds a section by its title.
constexpr Section allSections[] = {
    {u"General", u"gearshape.fill", Tint::gray, SettingsPages::general},
    {u"Quick access", u"command", Tint::blue, SettingsPages::access},
    {u"Favourites", u"star.fill", Tint::orange, SettingsPages::favourites},
    {u"History", u"clock.arrow.circlepath", Tint::teal, history, true},
    {u"AI", u"sparkles", Tint::purple, SettingsPages::ai},
    {u"Automation", u"bolt.fill", Tint::green, automation},
    {u"About", u"info.circle", Tint::indigo, SettingsPages::about},
};

Item page(const Section& section)
{
    if (section.fillsPage)
        return Column{section.make()}.padding(pageMargin);
    Label* heading = Ui::label(section.title.toString(), Font::title2.bold());
    return Ui::scroll(Column{heading, section.make()}.spacing(18).padding(pageMargin));
}

} // namespace

SettingsView::SettingsView()
{
    setWindowTitle(Labels::settings);
    // Each side shrinks by itself on a small screen: with 1280 by 600 available the window becomes
    // 880 by 600.
    setFixedSize(windowSize.boundedTo(screen()->availableSize()));
    Layers{Row{sidebar(), Divider{}, m_page->wide()->tall()}.spacing(0).equalHeights().box()}.attachTo(this);
    Keys::bind(this, u"⌘W"_s, [this] { close(); });
    // From any control, as it closes a sheet; an open list or a sheet over the page takes the key first.
    Keys::bind(this, u"Escape"_s, [this] { close(); });
    Keys::bind(this, u"⌘Q"_s, [] { QCoreApplication::exit(); });
    // Comes after the layout, since it marks the tabs that sidebar() has appended.
    showSection(sections().first());
}

SettingsView* SettingsView::open(const QString& section)
{
    // Turns null by itself once the closed window is deleted, so the next call makes a new one.
    static QPointer<SettingsView> window;
    // Read before the window is shown and activated, as that moves the focus.
    QWidget* opener = QApplication::focusWidget();
    // One that was closed is about to be deleted.
    if (!window || window->isHidden()) {
        window = new SettingsView;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Leaving the event loop with ⌘Q doesn't close the window, so its deletion is asked for
        // here as well.
        connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    // When called from inside the settings window the earlier opener stays; otherwise closing
    // would send the focus to the window that is going away.
    if (opener && opener->window() != window)
        window->m_opener = opener;
    // An empty section matches no title, so an open window stays on its page and a new one on the
    // first.
    window->showSection(section);
    window->showNormal();
    window->raise();
    window->activateWindow();
    return window;
}

void SettingsView::closeEvent(QCloseEvent* event)
{
    Themed::closeEvent(event);
    // There is nothing to give back when the close was refused, or when the opener has been
    // deleted, which makes the pointer null, or is hidden.
    if (!event->isAccepted() || !m_opener || !m_opener->isVisible())
        return;
    // Rather than the window's first control, or the window itself, where the desktop would leave it.
    m_opener->window()->activateWindow();
    m_opener->setFocus(Qt::OtherFocusReason);
}

QStringList SettingsView::sections()
{
    QStringList titles;
    for (const Section& section : allSections)
        titles.append(section.title.toString());
    return titles;
}

QWidget* SettingsView::sidebar()
{
    Column tabs;
    for (const Section& section : allSections) {
        const QString title = section.title.toString();
        const Stack content = Row{Ui::iconBadge(section.symbol.toString(), section.tint, 26, 7, Font::callout, 0.18),
                                  Ui::label(title, Font::body.medium()), Stretch{}}
                                  .spacing(10)
                                  .padding(8, 6);
        m_tabs.append(Ui::tile(title, content, [this, title] { showSection(title); }));
        // Checkable to a screen reader, which then says which section is chosen.
        m_tabs.last()->setCheckable(true);
        tabs.add(m_tabs.last());
    }
    return tabs.add(Stretch{}).spacing(2).padding(12, 18).on(Ink::panel, 0)->fixedWidth(sidebarWidth);
}

void SettingsView::showSection(const QString& title)
{
    const qsizetype chosen = sections().indexOf(title);
    if (chosen < 0)
        return;
    for (qsizetype index = 0; index < m_tabs.size(); ++index) {
        m_tabs[index]->surface({index == chosen ? Ink(Ink::primary, 0.1) : Ink::clear, tabRadius});
        const QSignalBlocker quiet(m_tabs[index]); // Showing the state is no press.
        m_tabs[index]->setChecked(index == chosen);
    }
    // Captures just the index into a static table, so the builder stays valid after this call has
    // returned.
    m_page->rebuild(title, [chosen] { return page(allSections[chosen]); });
}

} // namespace parvalo
