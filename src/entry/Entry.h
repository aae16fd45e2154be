#pragma once

#include <functional>

namespace parvalo::Entry {

/// Starts the application and returns its exit status.
using Application = std::function<int(int& argc, char** argv)>;

/// Connects the AI steps and the cloud planner, as `main` does before it starts the application.
void fillApplicationHooks();

/// Picks the mode by the first argument, fills that mode's hooks and runs it. Returns the exit status.
/// The application is passed in because it lies in the layers above this one.
int main(int argc, char** argv, const Application& application);

} // namespace parvalo::Entry
