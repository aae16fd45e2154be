#pragma once

#include "platform/base/Problem.h"

#include <optional>

namespace parvalo {

/// The work's result, or nothing when it fails with a Problem. Cancellation passes through.
template <class Work>
auto attempt(const Work& work) -> std::optional<decltype(work())>
{
    try {
        return work();
    } catch (const Problem&) {
        return {};
    }
}

} // namespace parvalo
