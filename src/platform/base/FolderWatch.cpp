#include "platform/base/FolderWatch.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

namespace parvalo {
namespace {

/// A copy over the network can stall for a while; a log that is never closed must not be waited for for ever.
constexpr std::chrono::seconds longestPause{60};

constexpr uint32_t events = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVE | IN_DELETE | IN_MOVE_SELF;

} // namespace

std::unique_ptr<FolderWatch> FolderWatch::open(const QString& folder, std::function<void()> onChange)
{
    const int descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0)
        return {};
    std::unique_ptr<FolderWatch> watch(new FolderWatch(folder, descriptor, std::move(onChange)));
    if (::inotify_add_watch(descriptor, Path::native(folder), events | IN_ONLYDIR) < 0)
        return {};
    return watch;
}

FolderWatch::FolderWatch(QString folder, int descriptor, std::function<void()> onChange)
    : m_folder(std::move(folder))
    , m_onChange(std::move(onChange))
    , m_notifier(std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read))
{
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

FolderWatch::~FolderWatch()
{
    m_notifier->setEnabled(false);
    ::close(int(m_notifier->socket()));
}

bool FolderWatch::isBeingWritten(const QString& name) const
{
    return !m_writers.value(name).hasExpired();
}

void FolderWatch::readEvents()
{
    alignas(inotify_event) char buffer[16 * 1024];
    const ssize_t size = ::read(int(m_notifier->socket()), buffer, sizeof buffer);
    bool changed = false;
    for (ssize_t offset = 0; offset < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
        offset += ssize_t(sizeof(inotify_event) + event->len);
        const QString name = event->len > 0 ? Path::fromNative(static_cast<const char*>(event->name)) : QString();
        // A download may create its file long before the first byte comes. A new link has content, and is never closed.
        const bool awaitsContent = event->mask == IN_CREATE && Files::size(Path::join(m_folder, name)) == 0;
        if ((event->mask & IN_MODIFY) || awaitsContent) {
            m_writers.insert(name, QDeadlineTimer(longestPause));
        } else {
            m_writers.remove(name);
            changed = true;
        }
    }
    if (changed)
        m_onChange();
}

} // namespace parvalo
