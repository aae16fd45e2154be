#pragma once

namespace parvalo::Desktop {

/// Runs the application until it is quit, or hands the arguments (files and draft links) to the one that is running.
/// Returns the exit status.
int run(int& argc, char** argv);

} // namespace parvalo::Desktop
