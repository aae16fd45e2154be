/*
 * Checks what the application asks of the desktop, using a private message bus. FakeDesktop takes
 * the names of the notification service and the file manager, records the arguments of each call
 * under its method and replies. The tests call Notify, wait with eventually() until the calls have
 * arrived and then compare the arguments.
 */
#include "support/PrivateBus.h"
#include "support/Support.h"

#include "engine/Notify.h"
#include "platform/base/Settings.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <mutex>

namespace parvalo {
namespace {

// The initialiser of this variable registers the environment before the tests start. GoogleTest
// owns it from then on.
const auto* const withBus = testing::AddGlobalTestEnvironment(new PrivateBusEnvironment);

/// A notification service and a file manager, on a connection of their own.
class FakeDesktop : public QDBusVirtualObject {
public:
    FakeDesktop()
    {
        // With SubPath this one object answers for the paths below "/org" too, which covers both
        // services.
        m_bus.registerVirtualObject("/org", this, QDBusConnection::SubPath);
        m_bus.registerService(notifications);
        m_bus.registerService("org.freedesktop.FileManager1");
    }
    // Closes the connection by its name, so that the next test's FakeDesktop can open one under
    // the same name and claim the services again.
    ~FakeDesktop() override { QDBusConnection::disconnectFromBus("desktop"); }

    QList<QVariantList> calls(const QString& method)
    {
        // The caller gets a copy made under the lock, so it can go on reading while further calls
        // are recorded.
        const std::lock_guard lock(m_mutex);
        return m_calls.value(method);
    }

    void click()
    {
        // The signal must carry the ID that the Notify call was answered with. The key "default"
        // stands for a click on the notification itself.
        m_bus.send(QDBusMessage::createSignal("/org/freedesktop/Notifications", notifications, "ActionInvoked")
                   << id << "default");
    }

private:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        const std::lock_guard lock(m_mutex);
        m_calls[call.member()].append(call.arguments());
        // Notify is answered with an ID. Other calls get a list with "body-markup", by which a
        // notification service says that it reads markup in the body, so the application has to
        // escape its text.
        return bus.send(call.createReply(call.member() == "Notify" ? QVariant(id) : QStringList{"body-markup"}));
    }

    static constexpr uint id = 7;
    const QString notifications = "org.freedesktop.Notifications";
    QDBusConnection m_bus = QDBusConnection::connectToBus(privateBus(), "desktop");
    std::mutex m_mutex;
    QHash<QString, QList<QVariantList>> m_calls;
};

TEST(Notify, OnlyALongRunOfTheApplicationNotifiesAndAClickNamesItsFolder)
{
    FakeDesktop desktop;
    const QDateTime now = QDateTime::currentDateTime();
    Notify::completed("Command line", 1, "/a", now.addSecs(-60));
    Bundle::setIsApplication(true);
    // A start ten minutes ahead gives a negative duration, so this run can't count as long. The
    // one before lasted a minute, but not in the application.
    Notify::completed("Quick", 1, "/a", now.addSecs(600));
    Settings::outputReveal.save(true);
    Notify::completed("Long", 2, "/my results", now.addSecs(-8));
    Notify::post("Inbox", "<b>.jpg failed");
    Bundle::setIsApplication(false);

    ASSERT_TRUE(eventually([&] { return desktop.calls("Notify").size() >= 2; }));
    const QList<QVariantList> posted = desktop.calls("Notify");
    // The arguments at 3 and 4 are the title and the body. Had one of the first two runs notified,
    // it would stand here in place of "Long".
    EXPECT_EQ(posted[0].mid(3, 2), (QVariantList{"Long finished", "2 files done. Click to show them."}));
    EXPECT_EQ(posted[1][4].toString(), "&lt;b&gt;.jpg failed");
    EXPECT_EQ(desktop.calls("ShowItems").value(0).value(0).toStringList(), QStringList{"file:///my%20results"});

    QObject listener;
    QString clicked;
    // The listener ties the connection to this test, so the shared object doesn't call the lambda
    // once its variables are gone.
    QObject::connect(&Notifications::shared(), &Notifications::clicked, &listener,
                     [&](const QString& folder) { clicked = folder; });
    // The click is sent again with each poll, so the test doesn't hang on the first one being
    // heard.
    EXPECT_TRUE(eventually([&] {
        desktop.click();
        return clicked == "/my results";
    }));
}

TEST(Notify, RevealsResultsOnlyWhenTheSettingAsks)
{
    FakeDesktop desktop;
    Settings::outputReveal.save(false);
    Notify::revealResults("/kept quiet");
    Settings::outputReveal.save(true);
    Notify::revealResults("/shown.png");
    Settings::outputReveal.save(false);

    ASSERT_TRUE(eventually([&] { return !desktop.calls("ShowItems").isEmpty(); }));
    // The call for "/kept quiet" was made earlier and would be first in the list if it had been
    // sent.
    EXPECT_EQ(desktop.calls("ShowItems").value(0).value(0).toStringList(), QStringList{"file:///shown.png"});
}

} // namespace
} // namespace parvalo
