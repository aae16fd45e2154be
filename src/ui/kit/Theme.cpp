/*
 * Keeps one dark flag for the whole application and pushes its consequences out: the palette, the
 * observers' callbacks and a repaint of every widget. install() does this once and then listens to
 * the setting. Later changes go through applyAppearance(), which acts only if the flag really
 * flips.
 */
#include "ui/kit/Theme.h"

#include "platform/base/Settings.h"
#include "ui/kit/DesktopScheme.h"
#include "ui/kit/Font.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Style.h"

#include <QApplication>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace parvalo {
namespace {

// The pointer turns null when the context is destroyed. Such an entry is skipped from then on, and
// removed at the next call of observe().
struct Observer {
    QPointer<QObject> context;
    std::function<void()> onChange;
};

bool dark = true;
QList<Observer> observers;

QPalette currentPalette()
{
    const std::pair<QPalette::ColorRole, Ink> inks[] = {
        {QPalette::Window, Ink::canvas},
        {QPalette::Base, Ink::panel},
        {QPalette::AlternateBase, Ink::canvas},
        {QPalette::Button, Ink::panel},
        {QPalette::ToolTipBase, Ink::panel},
        {QPalette::Highlight, Ink(Ink::accent).solid()},
        {QPalette::Link, Ink::accent},
        {QPalette::HighlightedText, Ink::white},
        {QPalette::PlaceholderText, Ink::tertiary},
    };
    QPalette palette(Ink(Ink::panel).color(), Ink(Ink::canvas).color());
    for (const auto& [role, ink] : inks)
        palette.setColor(role, ink.color());
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, Ink(Ink::primary).color());
        // Must follow the line above, which sets the role for all groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, Ink(Ink::disabled).color());
    }
    return palette;
}

void repaintEverything()
{
    const QPalette palette = currentPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    // Runs over a copy, because a callback may create something that calls observe() and so
    // changes the list.
    for (const Observer& observer : QList(observers)) {
        if (observer.context)
            observer.onChange();
    }
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

bool wantsDark()
{
    const QString appearance = Settings::appearance.value();
    if (appearance == u"system")
        return DesktopScheme::shared().prefersDark();
    return appearance != u"light";
}

} // namespace

void Theme::install()
{
    static bool installed = false;
    // Raised before the work starts, so a call that comes back in meanwhile returns at once.
    if (std::exchange(installed, true))
        return;
    QApplication::setStyle(new Style);
    QApplication::setFont(Font::body);
    QToolTip::setFont(Font::callout);
    // Set directly: the comparison in applyAppearance() would find no change from the initial
    // true, and a dark start would get no palette.
    dark = wantsDark();
    repaintEverything();
    Settings::appearance.observe(qApp, Preferences::applyAppearance);
}

bool Theme::isDark()
{
    return dark;
}

void Theme::observe(QObject* context, std::function<void()> onChange)
{
    observers.removeIf([](const Observer& observer) { return !observer.context; });
    observers.append({context, std::move(onChange)});
}

void Preferences::applyAppearance()
{
    // On the very first call this already settles the flag, so the comparison below finds nothing
    // left to do.
    Theme::install();
    const bool wanted = wantsDark();
    if (std::exchange(dark, wanted) != wanted)
        repaintEverything();
}

} // namespace parvalo
