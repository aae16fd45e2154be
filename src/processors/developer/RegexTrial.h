#pragma once

#include "platform/base/Regex.h"

namespace parvalo::DeveloperTools {

/// At most one of the two holds anything.
struct RegexOutcome {
    QList<Regex::Match> matches;
    QString problem;
};

/// The first 500 matches. An expression that runs away is given up after about a second. Can be cancelled.
RegexOutcome evaluate(const QString& pattern, const QString& sample, bool ignoreCase);

} // namespace parvalo::DeveloperTools
