/*
 * Checks which Qt platforms are chosen for a given set of environment variables. Each case builds
 * its own set, so the variables of the test run play no part.
 */
#include "support/Support.h"

#include "platform/base/WindowSystem.h"

namespace parvalo {
namespace {

// Splits at the first “=” only, so a value may contain further ones.
QProcessEnvironment environment(const QStringList& variables)
{
    QProcessEnvironment made;
    for (const QString& variable : variables)
        made.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return made;
}

TEST(WindowSystem, OpensOnX11WhereverThereIsAnXServerUnlessThePersonChoseAnother)
{
    // An empty DISPLAY counts as no X server. “xcb;wayland” is a list that Qt tries in order. An
    // empty result means that nothing is chosen, as when QT_QPA_PLATFORM is already set or no
    // server is named.
    const std::pair<QStringList, QString> cases[] = {
        {{"DISPLAY=:0"}, "xcb"},
        {{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}, "xcb;wayland"},
        {{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}, "wayland"},
        {{"DISPLAY=", "WAYLAND_DISPLAY=wayland-0"}, "wayland"},
        {{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}, ""},
        {{"QT_QPA_PLATFORM=offscreen"}, ""},
        {{"XDG_SESSION_TYPE=wayland"}, ""},
        {{}, ""},
    };
    for (const auto& [variables, platforms] : cases)
        EXPECT_EQ(WindowSystem::platformFor(environment(variables)), platforms) << qPrintable(variables.join(u' '));
}

} // namespace
} // namespace parvalo
