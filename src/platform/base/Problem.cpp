/*
 * Builds the error that carries a sentence for the person, and finds such a sentence for other
 * exceptions.
 */
#include "platform/base/Problem.h"

#include <new>

namespace parvalo {

// The bytes are made from the member, as the parameter has been moved from by then. They are
// stored because what() returns a pointer into them.
Problem::Problem(QString description, std::optional<QUuid> step)
    : errorDescription(std::move(description))
    , step(step)
    , m_utf8(errorDescription.toUtf8())
{
}

QString describe(const std::exception& error)
{
    if (const auto* problem = dynamic_cast<const Problem*>(&error))
        return problem->errorDescription;
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return u"There isn’t enough memory to finish this."_s;
    return QString::fromUtf8(error.what());
}

} // namespace parvalo
