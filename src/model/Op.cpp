/*
 * Answers questions about an operation by looking up its catalogue entry through tool(). The list
 * of cases and the lists by job are built on first use and then shared by reference.
 */
#include "model/Op.h"

#include "model/Cases.h"
#include "model/OpCases.h"

#include <algorithm>

namespace parvalo {

const QList<Op>& Op::allCases()
{
    static const QList<Op> cases = Cases::all<Op>();
    return cases;
}

const QList<Op>& Op::byJob(Job job)
{
    // Built once, by going through the cases in order, so each job's list keeps that order. Jobs
    // serve as indexes, so each must convert to a number below the size of Job::allCases().
    static const QList<QList<Op>> lists = [] {
        QList<QList<Op>> made(Job::allCases().size());
        for (const Op op : allCases()) {
            for (const Job kind : op.tool().jobs)
                made[kind].append(op);
        }
        return made;
    }();
    return lists[job];
}

std::optional<Op> Op::fromRawValue(QStringView title)
{
    return Cases::named<Op>(title);
}

QString Op::rawValue() const
{
    // The string shares the title's characters instead of copying them, so those must outlive it.
    return QString::fromRawData(tool().title.data(), tool().title.size());
}

bool Op::isAny(std::initializer_list<Op> ops) const
{
    return std::ranges::find(ops, *this) != ops.end();
}

bool Op::isAI() const
{
    return tool().ai != Tool::AI::none;
}

bool Op::needsVision() const
{
    return tool().ai == Tool::AI::vision;
}

bool Op::writesText() const
{
    return tool().traits.writesText;
}

QString rawValue(Op::Group group)
{
    switch (group) {
    case Op::Group::change: return u"Change"_s;
    case Op::Group::output: return u"Output"_s;
    case Op::Group::rename: return u"Rename"_s;
    }
    return {};
}

bool Tool::suits(Job job) const
{
    return std::ranges::find(jobs, job) != jobs.end();
}

} // namespace parvalo
