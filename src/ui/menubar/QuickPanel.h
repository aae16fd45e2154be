#pragma once

#include "model/Utility.h"

#include <QObject>

#include <memory>

class QWidget;

namespace parvalo {

class FloatingPanel;
class HotKey;
class QuickSearch;

/// The launcher: its panel, and the hot key that opens it over any program.
class QuickPanel : public QObject {
    Q_OBJECT

public:
    static inline const QString unavailable = QStringLiteral("Shortcut unavailable");

    static QuickPanel& shared();
    QuickPanel();
    ~QuickPanel() override;

    /// Registers the hot key, which from then on follows Settings::launcherShortcut. Only the first call counts.
    void install();
    /// Gives up the hot key and registers LauncherKey::current().
    void applyShortcut();
    /// The title of the chosen key, which may be "Off", or else `unavailable`.
    const QString& shortcut() const { return m_shortcut; }

    /// Starts afresh, on the search or on a utility.
    void show(std::optional<Utility> utility = {});
    /// The same, with the clipboard's text pasted.
    void showPasting();
    void hide();
    /// Null while it is hidden.
    QWidget* window() const;

Q_SIGNALS:
    void shortcutChanged();

private:
    void showContent();
    void discardSearch();

    bool m_installed = false;
    QString m_shortcut;
    std::unique_ptr<HotKey> m_hotKey;
    std::unique_ptr<FloatingPanel> m_panel;
    QuickSearch* m_search = nullptr;
    std::optional<Utility> m_shownUtility;
};

} // namespace parvalo
