/*
 * Runs the launcher's window and its hot key. Each show() starts a new search object, and
 * showContent() puts either the search list or a utility's pane in the window, depending on the
 * utility set in that object. Closing the window discards the search, while the window itself is
 * kept for the next time.
 */
#include "ui/menubar/QuickPanel.h"

#include "model/Brand.h"
#include "platform/base/Settings.h"
#include "platform/desktop/HotKey.h"
#include "ui/menubar/FloatingPanel.h"
#include "ui/menubar/LauncherKey.h"
#include "ui/menubar/Lifetimes.h"
#include "ui/menubar/QuickSearch.h"
#include "ui/menubar/QuickSearchView.h"
#include "ui/utilities/UtilityPane.h"

#include <QGuiApplication>
#include <QScreen>

namespace parvalo {
namespace {

/// Across the middle, and a little above it, where the eye expects the centre.
QPoint centredOnScreenAt(QPoint point, QSize size)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    const QRect room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // A third of the spare height goes above: in a room 1000 high, a panel of 400 has 200 above it
    // and 400 below.
    return room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 3);
}

} // namespace

QuickPanel& QuickPanel::shared()
{
    return applicationWide<QuickPanel>();
}

QuickPanel::QuickPanel()
    : m_shortcut(LauncherKey::current().title())
{
}

QuickPanel::~QuickPanel() = default;

void QuickPanel::install()
{
    if (std::exchange(m_installed, true))
        return;
    Settings::launcherShortcut.observe(this, [this] { applyShortcut(); });
    applyShortcut();
}

void QuickPanel::applyShortcut()
{
    // The old key goes first, so that it isn't still held while the new one is claimed.
    m_hotKey.reset();
    const LauncherKey key = LauncherKey::current();
    if (key != LauncherKey::off)
        m_hotKey = HotKey::space(key.modifiers(), [this] { window() ? hide() : show(); });
    // Having no hot key is a failure only if one was chosen; for `off` the title stands.
    m_shortcut = m_hotKey || key == LauncherKey::off ? key.title() : unavailable;
    Q_EMIT shortcutChanged();
}

void QuickPanel::show(std::optional<Utility> utility)
{
    if (!m_panel) {
        m_panel = std::make_unique<FloatingPanel>(Brand::name() + u" Launcher"_s);
        m_panel->setMovable(true);
        connect(m_panel.get(), &FloatingPanel::closed, this, &QuickPanel::discardSearch);
    }
    // Also when the window is already open, so that nothing of the last search remains.
    discardSearch();
    m_search = new QuickSearch([panel = QPointer(this)] {
        if (panel)
            panel->hide();
    });
    m_search->setParent(this);
    m_search->utility = utility;
    connect(m_search, &QuickSearch::changed, this, [this] {
        // Other changes leave the content in place, along with its focus and what was typed.
        if (m_search->utility != m_shownUtility)
            showContent();
    });
    showContent();

    // Once it is up it may be dragged, and it then grows from where it is.
    const QPoint pointer = QCursor::pos();
    m_panel->present(pointer, [this, pointer, isPlaced = false](QSize size) mutable {
        // Only the first call centres. Later ones keep the top edge and the middle: growing from
        // 600 to 800 wide moves the left edge by -100.
        if (!std::exchange(isPlaced, true))
            return centredOnScreenAt(pointer, size);
        return m_panel->geometry().topLeft() + QPoint((m_panel->width() - size.width()) / 2, 0);
    });
}

void QuickPanel::showPasting()
{
    show();
    // show() has just made the search, so the pointer is set.
    m_search->pasteClipboard();
}

void QuickPanel::showContent()
{
    m_shownUtility = m_search->utility;
    const auto close = [this] { hide(); };
    if (!m_shownUtility)
        return m_panel->setContent(new QuickSearchView(*m_search, close));
    auto* pane = new UtilityPane(*m_shownUtility, {}, std::bind_front(&QuickSearch::back, m_search), close);
    m_panel->setContent(Ui::scroll(pane)->fitting()->fixedWidth(pane->maximumWidth()));
}

void QuickPanel::hide()
{
    if (window())
        m_panel->close();
}

// Does nothing without a search, as on the first show().
void QuickPanel::discardSearch()
{
    if (!m_search)
        return;
    // The content refers to the search, so it has to go first. Deletion is deferred because the
    // search itself may be what asked for the closing.
    m_panel->clearContent();
    m_search->disconnect();
    std::exchange(m_search, nullptr)->deleteLater();
}

QWidget* QuickPanel::window() const
{
    return m_panel && m_panel->isVisible() ? m_panel.get() : nullptr;
}

} // namespace parvalo
