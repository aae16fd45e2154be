#pragma once

#include <QScopeGuard>

#include <functional>
#include <mutex>
#include <vector>

namespace parvalo {

/// Copies of a library object that only one thread at a time may use, such as a network or a classifier: as many are
/// made as threads use one at once, and each is kept for the next, so that looks running side by side never wait on
/// each other's.
template <typename Copy>
class Copies {
public:
    explicit Copies(std::function<Copy()> make)
        : m_make(std::move(make))
    {
    }

    /// Runs the work with a copy that no other thread uses meanwhile.
    template <typename Work>
    auto with(Work work)
    {
        Copy copy = take();
        const auto giveBack = qScopeGuard([&] { give(std::move(copy)); });
        return work(copy);
    }

private:
    Copy take()
    {
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_idle.empty()) {
                Copy copy = std::move(m_idle.back());
                m_idle.pop_back();
                return copy;
            }
        }
        return m_make();
    }

    void give(Copy copy)
    {
        const std::scoped_lock lock(m_mutex);
        m_idle.push_back(std::move(copy));
    }

    std::function<Copy()> m_make;
    std::mutex m_mutex;
    std::vector<Copy> m_idle;
};

} // namespace parvalo
