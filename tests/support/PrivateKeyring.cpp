/*
 * Runs a gnome-keyring-daemon on the private bus, with its files in a scratch folder, and talks to
 * it through dbus-send. The constructor returns only once the daemon answers for its login
 * keyring, so callers can use it at once.
 */
#include "support/PrivateKeyring.h"

#include "support/PrivateBus.h"

#include <csignal>

#include <sys/prctl.h>

namespace parvalo {
namespace {

const QString loginKeyring = u"/org/freedesktop/secrets/collection/login"_s;

QByteArray callKeyring(const QString& method, const QString& argument)
{
    return runProgram(u"dbus-send"_s,
                      {u"--print-reply"_s, u"--dest=org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
                       u"org.freedesktop.Secret.Service."_s + method, argument})
        .output;
}

bool isServing()
{
    // An error reply or none at all lacks the path too, so this can be polled while the daemon is
    // still starting.
    return callKeyring(u"ReadAlias"_s, u"string:default"_s).contains(loginKeyring.toUtf8());
}

} // namespace

PrivateKeyring::PrivateKeyring()
{
    // The bus has to exist before the daemon, which claims its name there.
    privateBus();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both folders are redirected so that the daemon neither reads nor changes the keyring of the
    // person running the tests.
    environment.insert(u"XDG_DATA_HOME"_s, m_home.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_daemon.start(u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--components=secrets"_s, u"--unlock"_s});
    m_daemon.write("password");
    // The daemon reads the password up to the end of its input, so it would wait for more if the
    // channel stayed open.
    m_daemon.closeWriteChannel();
    if (!eventually(isServing))
        throw Problem(u"gnome-keyring-daemon didn’t start."_s);
}

PrivateKeyring::~PrivateKeyring()
{
    m_daemon.kill();
    // The scratch folder is removed after this, when the daemon can no longer write to it.
    m_daemon.waitForFinished(-1);
}

void PrivateKeyring::lock()
{
    callKeyring(u"Lock"_s, u"array:objpath:"_s + loginKeyring);
}

} // namespace parvalo
