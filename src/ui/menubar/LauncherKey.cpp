/*
 * Describes each choice of launcher shortcut in one table: the name it is stored under, the title
 * to show and the modifiers to hold. A case is the index of its row, and current() finds the way
 * back from the stored name.
 */
#include "ui/menubar/LauncherKey.h"

#include "model/Cases.h"
#include "platform/base/Settings.h"

namespace parvalo {
namespace {

struct Entry {
    LauncherKey::Case key;
    QStringView name;
    QStringView title;
    Qt::KeyboardModifiers modifiers;
};

// The modifiers follow Qt's naming on macOS, where ControlModifier is Command and MetaModifier is
// Control.
constexpr Entry entries[] = {
    {LauncherKey::shiftCommandSpace, u"shiftCommandSpace", u"⇧⌘Space", Qt::ShiftModifier | Qt::ControlModifier},
    {LauncherKey::optionSpace, u"optionSpace", u"⌥Space", Qt::AltModifier},
    {LauncherKey::controlOptionSpace, u"controlOptionSpace", u"⌃⌥Space", Qt::MetaModifier | Qt::AltModifier},
    {LauncherKey::off, u"off", u"Off", Qt::NoModifier},
};
// The methods below index the table by case without a check, so a row out of order must not
// compile.
static_assert(Cases::holdsEachCaseInOrder<LauncherKey>(entries, &Entry::key));

} // namespace

const QList<LauncherKey>& LauncherKey::allCases()
{
    static const QList<LauncherKey> cases = Cases::all<LauncherKey>();
    return cases;
}

LauncherKey LauncherKey::current()
{
    const auto found = std::ranges::find(allCases(), Settings::launcherShortcut.value(), &LauncherKey::rawValue);
    // A stored name that matches no row counts as the default, not as off.
    return found == allCases().end() ? LauncherKey(shiftCommandSpace) : *found;
}

QString LauncherKey::rawValue() const
{
    return entries[m_case].name.toString();
}

QString LauncherKey::title() const
{
    return entries[m_case].title.toString();
}

Qt::KeyboardModifiers LauncherKey::modifiers() const
{
    return entries[m_case].modifiers;
}

} // namespace parvalo
