#include "platform/net/Resolver.h"

#include "platform/base/Cancellation.h"

#include <future>
#include <netdb.h>
#include <thread>

namespace parvalo::Resolver {
namespace {

std::optional<QStringList> lookUp(const QByteArray& host)
{
    addrinfo* entries = nullptr;
    if (getaddrinfo(host.constData(), nullptr, nullptr, &entries) != 0 || !entries)
        return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(entries, freeaddrinfo);
    QStringList found;
    for (const addrinfo* entry = entries; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST] = {};
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            found.append(QString::fromUtf8(text));
    }
    return found;
}

} // namespace

std::optional<QStringList> addresses(const QString& host)
{
    // The call can't be interrupted, and takes many seconds when no server answers. On a thread of its own it can be
    // left behind, so that it doesn't hold up quitting.
    std::packaged_task task(lookUp);
    auto answer = task.get_future();
    std::thread(std::move(task), host.toUtf8()).detach();
    while (answer.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready)
        checkCancellation();
    return answer.get();
}

} // namespace parvalo::Resolver
