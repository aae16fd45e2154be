#pragma once

#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"

#include <new>

namespace parvalo::Pdf {

/// A failure whose own sentence says more than any work's message would, such as a part of the program that can't be
/// loaded.
class OwnProblem : public Problem {
public:
    explicit OwnProblem(const Problem& problem)
        : Problem(problem)
    {
    }
};

/// Does the work, and reports any failure but a cancellation, want of memory or an OwnProblem with this message.
auto failingAs(const QString& message, const auto& work)
{
    try {
        return work();
    } catch (const Cancelled&) {
        throw;
    } catch (const OwnProblem&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        throw Problem(message);
    }
}

} // namespace parvalo::Pdf
