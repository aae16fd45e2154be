#pragma once

#include <QList>
#include <QString>

namespace parvalo {

/// A choice for the launcher's hot key: Space with some modifiers, or none. It is stored by its case name.
class LauncherKey {
public:
    enum Case : quint8 { shiftCommandSpace, optionSpace, controlOptionSpace, off };
    static constexpr size_t count = off + 1;

    constexpr LauncherKey(Case value)
        : m_case(value)
    {
    }
    constexpr operator Case() const { return m_case; }

    static const QList<LauncherKey>& allCases();
    /// The one in Settings::launcherShortcut. The first, when that names none.
    static LauncherKey current();
    QString rawValue() const;

    /// "⇧⌘Space", or "Off".
    QString title() const;
    Qt::KeyboardModifiers modifiers() const;

private:
    Case m_case;
};

} // namespace parvalo
