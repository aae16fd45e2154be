/*
 * Saves, reads, lists and removes secrets through Keychain and checks what comes back, or which
 * message, in each state of the keyring: usable, locked, absent. The tests that need a keyring
 * make their own PrivateKeyring before the first Keychain call, so no item carries over from one
 * to the next.
 */
#include "support/PrivateBus.h"
#include "support/PrivateKeyring.h"

#include "platform/net/Keychain.h"

#include <thread>

namespace parvalo {
namespace {

// The two queries differ in account alone, so a lookup that went by service would mix them up.
const Keychain::Query item{.account = "one", .service = "test"};
const Keychain::Query other{.account = "two", .service = "test"};

TEST(Keychain, KeepsOneValueForEachItem)
{
    const PrivateKeyring keyring;
    EXPECT_FALSE(Keychain::contains(item));
    Keychain::save(item, "first", "Label");
    Keychain::save(item, "sécond", "Label");
    // An empty secret is still an item: it reads back as "", while a removed one reads back as
    // nullopt.
    Keychain::save(other, "", "Label");
    EXPECT_EQ(Keychain::read(item), "sécond");
    EXPECT_EQ(Keychain::read(other), "");

    Keychain::remove(item);
    // Removing an item that is already gone must pass quietly.
    Keychain::remove(item);
    EXPECT_EQ(Keychain::read(item), std::nullopt);
    EXPECT_TRUE(Keychain::contains(other));
}

TEST(Keychain, ServesSeveralThreadsAtOnce)
{
    const PrivateKeyring keyring;
    Keychain::save(item, "first", "Label");
    // Declared after the keyring, so the threads are joined before it is torn down.
    std::vector<std::jthread> threads;
    for (int count = 0; count < 4; ++count) {
        threads.emplace_back([] {
            for (int round = 0; round < 10; ++round)
                EXPECT_EQ(Keychain::read(item), "first");
        });
    }
}

TEST(Keychain, SaysSoWhenTheKeyringIsLocked)
{
    PrivateKeyring keyring;
    Keychain::save(item, "first", "Label");
    keyring.lock();

    const QString locked = "Your keyring is locked. Unlock it and try again.";
    EXPECT_EQ(problemOf([] { Keychain::save(item, "second", "Label"); }), locked);
    EXPECT_EQ(problemOf([] { Keychain::save(other, "second", "Label"); }), locked);
    EXPECT_EQ(problemOf([] { Keychain::read(item); }), locked);
    EXPECT_EQ(problemOf([] { Keychain::remove(item); }), locked);
    // Asking whether an item exists must work without unlocking.
    EXPECT_TRUE(Keychain::contains(item));
    EXPECT_FALSE(Keychain::contains(other));
}

TEST(Keychain, StoresNothingWithoutAKeyring)
{
    // The first round runs before privateBus() is called and the second after it. Both must refuse
    // to save, yet read as if the item were merely missing.
    for (const bool hasBus : {false, true}) {
        if (hasBus)
            privateBus();
        EXPECT_TRUE(problemOf([] { Keychain::save(item, "first", "Label"); }).startsWith("No keyring is available"));
        EXPECT_EQ(Keychain::read(item), std::nullopt);
    }
}

} // namespace
} // namespace parvalo
