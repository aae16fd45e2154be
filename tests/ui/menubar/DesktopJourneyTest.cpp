/*
 * Runs the application as a process of its own on a real display and steers it with xdotool, from
 * start to a normal exit. The steps depend on one another: the tray has to be up before the
 * application starts, and its windows are told apart by title, class and number.
 */
#include "support/RealDesktop.h"

#include "platform/base/Settings.h"

namespace parvalo {
namespace {

TEST_F(RealDesktop, TheHotKeyOpensTheLauncherAndTheTrayItemThePopover)
{
    Settings::onboarded.set(true);
    const Client tray(display, u"trayer"_s, u"--edge top --align left --widthtype pixel --width 100"_s.split(u' '));
    ASSERT_TRUE(answers(u"search --onlyvisible --class trayer getwindowgeometry"_s, u"Geometry"_s));
    Client application(display, parvaloProgram());
    ASSERT_TRUE(comesForward(u"Parvalo"_s));
    // Once its item is in the tray, the application has its hot key too.
    const QString home = xdotool(u"getactivewindow"_s);
    QStringList others;
    ASSERT_TRUE(eventually([&] {
        others = xdotool(u"search --onlyvisible --class ^Parvalo$"_s).split(u'\n');
        // The main window has the same class, so its number is removed and what remains belongs to
        // the tray.
        others.removeAll(home);
        return !others.isEmpty();
    }));

    // X11 matches the modifiers of a grabbed key exactly, and Num Lock counts as one, so the hot
    // key has to work with it on.
    xdotool(u"key Num_Lock ctrl+shift+space"_s);
    ASSERT_TRUE(comesForward(u"Parvalo Launcher"_s));
    xdotool(u"type jwt"_s);
    xdotool(u"key Return"_s);
    EXPECT_TRUE(answers(u"getactivewindow getwindowgeometry"_s, u"Geometry: 720x"_s));
    xdotool(u"key ctrl+shift+space"_s);
    ASSERT_TRUE(comesForward(u"Parvalo"_s));

    xdotool(u"mousemove --window %1 10 10 click 1"_s.arg(others.first()));
    ASSERT_TRUE(comesForward(u"Parvalo Menu Bar"_s));
    // Back past the drop zone and the nine kinds, and round to "Quit".
    xdotool(u"key --repeat 11 shift+Tab"_s);
    xdotool(u"key Return"_s);
    // The exit status and code mean something only after the process has ended.
    ASSERT_TRUE(eventually([&] { return application.state() == QProcess::NotRunning; }));
    EXPECT_EQ(application.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(application.exitCode(), 0);
}

} // namespace
} // namespace parvalo
