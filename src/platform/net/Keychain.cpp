/*
 * Keeps secrets in the desktop's keyring through libsecret, found by service and account. Each
 * public function builds a Conversation, which connects, ties the blocking calls to the running
 * task's stop token, and throws if that task was cancelled. Searching comes first: read(), save()
 * and remove() work on unlockedItems(), which throws when no keyring answers or an item stays
 * locked, while contains() neither unlocks nor throws for these. Failed changes go through
 * check(), which chooses the message.
 */
#include "platform/net/Keychain.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"

#include <libsecret/secret.h>

#include <memory>
#include <vector>

namespace parvalo::Keychain {
namespace {

// Puts the release function into the type, so the pointer needs no room for it. unique_ptr doesn't
// call it on null, so a failed library call can be stored as it is.
template <class Type, auto release = g_object_unref>
using Owned = std::unique_ptr<Type, std::integral_constant<decltype(release), release>>;
using Item = Owned<SecretItem>;
using Value = Owned<SecretValue, secret_value_unref>;

const SecretSchema schema = {
    "org.freedesktop.Secret.Generic",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

Problem noKeyring()
{
    return Problem(u"No keyring is available to keep the key safe. Start one, such as GNOME Keyring or KeePassXC, and "
                   u"try again."_s);
}

Problem lockedKeyring()
{
    return Problem(u"Your keyring is locked. Unlock it and try again."_s);
}

/// One call's conversation with the Secret Service about one item. The library's shared connection would go on
/// talking to a keyring that has since been restarted, so each call opens its own.
class Conversation {
public:
    explicit Conversation(const Query& query)
        : m_cancellable(g_cancellable_new())
        , m_onCancel(currentStopToken(), Cancel{m_cancellable.get()})
        , m_attributes(secret_attributes_build(&schema, "service", qUtf8Printable(query.service), "account",
                                               qUtf8Printable(query.account), nullptr))
    {
        // A failure leaves m_bus and then m_service null, which search() reports as no keyring.
        m_bus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, m_cancellable.get(), nullptr));
        if (m_bus) {
            // Otherwise GLib ends the whole program when the bus goes away.
            g_dbus_connection_set_exit_on_close(m_bus.get(), FALSE);
            m_service.reset(secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE,
                                                     m_cancellable.get(), nullptr));
        }
        // A cancelled connection attempt also leaves m_service null. Without this check it would
        // pass for a missing keyring.
        checkCancellation();
    }

    /// Nothing when no keyring answers.
    std::optional<std::vector<Item>> search(SecretSearchFlags flags = SECRET_SEARCH_NONE) const
    {
        if (!m_service)
            return {};
        GError* error = nullptr;
        // Without SECRET_SEARCH_ALL the library returns just one match, and save() and remove()
        // would miss duplicates.
        GList* found =
            secret_service_search_sync(m_service.get(), &schema, m_attributes.get(),
                                       SecretSearchFlags(SECRET_SEARCH_ALL | flags), m_cancellable.get(), &error);
        // Owned from here on, so the error is freed even when checkCancellation() throws.
        const Owned<GError, g_error_free> failure(error);
        std::vector<Item> items;
        for (GList* link = found; link; link = link->next)
            items.emplace_back(SECRET_ITEM(link->data));
        // Frees only the links; the references to the items now belong to the vector. It has to
        // happen before checkCancellation(), which may throw.
        g_list_free(found);
        checkCancellation();
        return failure ? std::nullopt : std::optional(std::move(items));
    }

    /// The items, after asking the person to unlock them where that is needed.
    std::vector<Item> unlockedItems() const
    {
        auto items = search(SECRET_SEARCH_UNLOCK);
        if (!items)
            throw noKeyring();
        // The search can succeed although the person dismissed the prompt, and then returns items
        // that are still locked.
        for (const Item& item : *items) {
            if (secret_item_get_locked(item.get()))
                throw lockedKeyring();
        }
        return std::move(*items);
    }

    // Null when the secret couldn't be loaded, which read() turns into an empty result.
    Value valueOf(const Item& item) const
    {
        const bool isLoaded = secret_item_load_secret_sync(item.get(), m_cancellable.get(), nullptr);
        checkCancellation();
        return Value(isLoaded ? secret_item_get_secret(item.get()) : nullptr);
    }

    // Needs a service. save() makes sure of that by calling unlockedItems() first, which throws
    // without one.
    void add(const Value& value, const QString& label) const
    {
        check(secret_service_store_sync(m_service.get(), &schema, m_attributes.get(), SECRET_COLLECTION_DEFAULT,
                                        qUtf8Printable(label), value.get(), m_cancellable.get(), nullptr));
    }

    void replace(const Item& item, const Value& value) const
    {
        check(secret_item_set_secret_sync(item.get(), value.get(), m_cancellable.get(), nullptr));
    }

    void erase(const Item& item) const { check(secret_item_delete_sync(item.get(), m_cancellable.get(), nullptr)); }

private:
    // Runs on the thread that requests the stop, and makes the blocking library call return early.
    struct Cancel {
        GCancellable* cancellable;
        void operator()() const { g_cancellable_cancel(cancellable); }
    };

    void check(bool succeeded) const
    {
        if (succeeded)
            return;
        // A cancelled call fails as well, and must not be reported as a fault of the keyring.
        checkCancellation();
        const Owned<SecretCollection> collection(secret_collection_for_alias_sync(
            m_service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, m_cancellable.get(), nullptr));
        if (collection && secret_collection_get_locked(collection.get()))
            throw lockedKeyring();
        throw Problem(u"Your keyring didn’t accept the change. Check that it has a default keyring, and try again."_s);
    }

    // Declared before m_onCancel, which holds a bare pointer to it. Members are destroyed in
    // reverse order, so the callback is gone before the cancellable is released.
    Owned<GCancellable> m_cancellable;
    std::stop_callback<Cancel> m_onCancel;
    Owned<GHashTable, g_hash_table_unref> m_attributes;
    Owned<GDBusConnection> m_bus;
    Owned<SecretService> m_service;
};

} // namespace

// Finds locked items too, without asking the person to unlock them. False when no keyring answers.
bool contains(const Query& query)
{
    const Conversation conversation(query);
    const auto items = conversation.search();
    return items && !items->empty();
}

std::optional<QString> read(const Query& query)
{
    // Asking first spares the person an unlock prompt for a key that isn't there, and gives an
    // empty result instead of an error when there is no keyring.
    if (!contains(query))
        return {};
    const Conversation conversation(query);
    const std::vector<Item> items = conversation.unlockedItems();
    // The item may have been removed since contains() looked, so the list can still be empty.
    const Value value = items.empty() ? nullptr : conversation.valueOf(items.front());
    if (!value)
        return {};
    gsize size = 0;
    const gchar* bytes = secret_value_get(value.get(), &size);
    return Unicode::decodeUtf8({bytes, qsizetype(size)});
}

void save(const Query& query, const QString& value, const QString& label)
{
    const QByteArray bytes = value.toUtf8();
    const Value secret(secret_value_new(bytes.constData(), bytes.size(), "text/plain"));
    const Conversation conversation(query);
    const std::vector<Item> items = conversation.unlockedItems();
    if (items.empty())
        conversation.add(secret, label);
    // Every duplicate gets the new value, because read() takes whichever comes first. Existing
    // items keep their label.
    for (const Item& item : items)
        conversation.replace(item, secret);
}

// Does nothing when no item matches, but throws when no keyring answers.
void remove(const Query& query)
{
    const Conversation conversation(query);
    for (const Item& item : conversation.unlockedItems())
        conversation.erase(item);
}

} // namespace parvalo::Keychain
