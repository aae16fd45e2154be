#include "support/Support.h"

#include "platform/base/Settings.h"

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>

namespace parvalo {
namespace {

/// A program on a display, for as long as this lives.
class Client : public QProcess {
public:
    Client(const QString& display, const QString& program, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        setProcessEnvironment(environment);
        setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        start(program, arguments);
    }
    ~Client() override
    {
        terminate();
        waitForFinished();
    }
};

class RealDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.waitForReadyRead(-1));
        display = u':' + QString::fromUtf8(m_server.readLine().trimmed());
    }

    QString xdotool(const QString& command) const
    {
        Client tool(display, u"xdotool"_s, QProcess::splitCommand(command));
        tool.waitForFinished(-1);
        return QString::fromUtf8(tool.readAllStandardOutput().trimmed());
    }
    bool answers(const QString& command, const QString& part) const
    {
        return eventually([&] { return xdotool(command).contains(part); });
    }
    bool comesForward(const QString& title) const
    {
        return eventually([&] { return xdotool(u"getactivewindow getwindowname"_s) == title; });
    }

    QString display;

private:
    Client m_server{{}, u"Xvfb"_s, u"-displayfd 1 -noreset -screen 0 1280x900x24"_s.split(u' ')};
};

TEST_F(RealDesktop, TheHotKeyOpensTheLauncherAndTheTrayItemThePopover)
{
    Settings::onboarded.set(true);
    // It runs this command once it is ready to manage windows.
    Client manager(display, u"openbox"_s, {u"--startup"_s, u"echo ready"_s});
    ASSERT_TRUE(eventually([&] { return manager.readAllStandardOutput().contains("ready"); }));
    const Client tray(display, u"trayer"_s, u"--edge top --align left --widthtype pixel --width 100"_s.split(u' '));
    ASSERT_TRUE(answers(u"search --onlyvisible --class trayer getwindowgeometry"_s, u"Geometry"_s));
    Client application(display, parvaloProgram());
    ASSERT_TRUE(comesForward(u"Parvalo"_s));
    // Once its item is in the tray, the application has its hot key too.
    const QString home = xdotool(u"getactivewindow"_s);
    QStringList others;
    ASSERT_TRUE(eventually([&] {
        others = xdotool(u"search --onlyvisible --class ^Parvalo$"_s).split(u'\n');
        others.removeAll(home);
        return !others.isEmpty();
    }));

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
    ASSERT_TRUE(eventually([&] { return application.state() == QProcess::NotRunning; }));
    EXPECT_EQ(application.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(application.exitCode(), 0);
}

} // namespace
} // namespace parvalo
