#pragma once

#include "platform/base/Literals.h"

#include <QStringList>

#include <functional>

namespace parvalo::Process {

struct Command {
    QString program; ///< Its path. No shell is involved.
    QStringList arguments;
    QString folder; ///< The working folder; ours when empty.
    /// Receives standard output as it comes. Without it the output is dropped.
    std::function<void(QByteArrayView)> onOutput;
    /// The same for standard error.
    std::function<void(QByteArrayView)> onErrors;
};

/// Runs a program to its end and returns its exit status, or 128 plus the signal that ended it. Throws a Problem when
/// it can't be started. Cancelling ends the child before Cancelled is thrown, and no child outlives this program.
int run(const Command& command);

} // namespace parvalo::Process
