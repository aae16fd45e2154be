#pragma once

#include "model/Job.h"

#include <initializer_list>

namespace parvalo {

/// What the planner says and hears of one kind of file.
struct KindWords {
    Job::Case job;
    QStringView hints; ///< Words in a description that name the kind, such as "photos", apart by spaces.
    std::initializer_list<QStringView> examples;    ///< Descriptions to try, the best first.
    std::initializer_list<QStringView> suggestions; ///< Changes to offer for one of its workflows.
    bool general = false; ///< Its first example is among those offered before a kind is chosen.

    static const KindWords& of(Job job);
};

} // namespace parvalo
