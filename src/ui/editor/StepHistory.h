#pragma once

#include "model/Step.h"

#include <QList>

#include <chrono>

namespace parvalo {

/// Undo and redo for a list of steps. A burst of changes to one step is undone as one.
class StepHistory {
public:
    using Steps = QList<Step>;
    using Clock = std::chrono::steady_clock;

    void record(const Steps& before, const Steps& after, Clock::time_point at);

    bool canUndo() const { return !m_past.isEmpty(); }
    bool canRedo() const { return !m_future.isEmpty(); }
    /// The list to put in place of the current one, which it is when there is no other. That change isn't to be
    /// recorded.
    Steps undo(const Steps& current) { return travel(m_past, m_future, current); }
    Steps redo(const Steps& current) { return travel(m_future, m_past, current); }

private:
    Steps travel(QList<Steps>& from, QList<Steps>& to, const Steps& current);

    QList<Steps> m_past;
    QList<Steps> m_future;
    std::optional<QUuid> m_lastField; ///< The one step that the last change touched.
    Clock::time_point m_lastChange;
};

} // namespace parvalo
