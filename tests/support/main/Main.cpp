#include "support/Support.h"

#include "platform/base/Environment.h"
#include "platform/base/PrivateFolder.h"
#include "platform/base/UserDefaults.h"

#include TEST_APPLICATION_HEADER

using namespace parvalo;

namespace {

/// Points everything that could reach the person's own files, display or services at a throw-away home.
void isolate(const PrivateFolder& home)
{
    qputenv("HOME", home.path().toUtf8());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString folder = home.file(QString::fromLatin1(name).toLower());
        Files::createFolder(folder, 0700);
        qputenv(name, folder.toUtf8());
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PARVALO_MODEL_URL", "PARVALO_MODEL", "http_proxy",
                             "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "LANGUAGE"})
        qunsetenv(name);
    // Nothing listens there until a test starts its private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.file(u"bus"_s).toUtf8());
    // The pictures of the screens ask for a screen of their own size, and no display either.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"offscreen:"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "Europe/Paris"); // Not UTC, so that a forgotten time zone shows.
}

/// Every test starts with no settings.
class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Files::remove(UserDefaults::standard().path()); }
};

} // namespace

int main(int argc, char** argv)
{
    const PrivateFolder home(u"parvalo-");
    isolate(home);
    Environment::prepare();
    testing::InitGoogleMock(&argc, argv);
    const TEST_APPLICATION application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
