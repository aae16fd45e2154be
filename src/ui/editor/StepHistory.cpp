/*
 * Keeps two stacks of whole step lists, and puts the current list onto one when it takes a list
 * from the other.
 */
#include "ui/editor/StepHistory.h"

namespace parvalo {
namespace {

constexpr qsizetype mostEntries = 40;
constexpr std::chrono::milliseconds burstGap(700);

std::optional<QUuid> onlyChangedStep(const QList<Step>& before, const QList<Step>& after)
{
    if (before.size() != after.size())
        return {};
    std::optional<QUuid> changed;
    for (qsizetype index = 0; index < before.size(); ++index) {
        if (before[index] == after[index])
            continue;
        if (changed || before[index].id != after[index].id)
            return {};
        changed = before[index].id;
    }
    return changed;
}

} // namespace

void StepHistory::record(const Steps& before, const Steps& after, Clock::time_point at)
{
    if (before == after)
        return;
    const auto changed = onlyChangedStep(before, after);
    // The gap is measured from the last change, not the first: edits at 0, 600 and 1200 ms fold
    // into one entry, the list from before the first.
    const bool folds = changed && changed == m_lastField && at - m_lastChange <= burstGap;
    if (!folds)
        m_past.append(before);
    if (m_past.size() > mostEntries)
        m_past.removeFirst();
    m_future.clear();
    m_lastField = changed;
    m_lastChange = at;
}

StepHistory::Steps StepHistory::travel(QList<Steps>& from, QList<Steps>& to, const Steps& current)
{
    if (from.isEmpty())
        return current;
    to.append(current);
    // The next change then gets an entry of its own, even within the gap.
    m_lastField.reset();
    return from.takeLast();
}

} // namespace parvalo
