#pragma once

#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"

namespace parvalo::Pdf {

/// Does the work, and reports any failure but a cancellation with this message.
auto failingAs(const QString& message, const auto& work)
{
    try {
        return work();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception&) {
        throw Problem(message);
    }
}

} // namespace parvalo::Pdf
