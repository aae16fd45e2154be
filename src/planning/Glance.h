#pragma once

#include "model/Recipe.h"

#include <functional>

namespace parvalo {

/// A preview of what a description builds.
struct Glance {
    /// The workflow that `build` returns with its summary, or no workflow and the message of its Problem.
    static Glance of(const std::function<Recipe()>& build);

    bool operator==(const Glance&) const = default;

    std::optional<Recipe> recipe;
    QString note;
};

} // namespace parvalo
