#pragma once

#include "support/Support.h"

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>

namespace parvalo {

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

/// An X server of the test's own with a window manager, driven as a person would through xdotool.
class RealDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.waitForReadyRead(-1));
        display = u':' + QString::fromUtf8(m_server.readLine().trimmed());
        // It runs this command once it is ready to manage windows.
        m_manager.emplace(display, u"openbox"_s, QStringList{u"--startup"_s, u"echo ready"_s});
        ASSERT_TRUE(eventually([&] { return m_manager->readAllStandardOutput().contains("ready"); }));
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
    std::optional<Client> m_manager;
};

} // namespace parvalo
