#pragma once

#include "model/Recipe.h"
#include "planning/Provider.h"

namespace parvalo {

/// Where an AI operation runs. All of it is cheap on the interface thread; AIStatus tells when an answer changes.
struct AIAccess {
    /// Texts stay on this computer when they can. Pictures always need the provider.
    static AIAccess route(Op op);
    /// Why the workflow's AI steps can't run; nothing when they can.
    static std::optional<QString> problem(const Recipe& recipe);
    /// The provider that would get the content of files, unless the person has already allowed that.
    static std::optional<Provider> consentNeeded(const Recipe& recipe);
    /// "Runs on this Mac", "Sends content to Claude", or why it can't run.
    static QString badge(Op op);

    // Exactly one of the three.
    bool onDevice = false;
    std::optional<Provider> provider;
    std::optional<QString> unavailable; ///< A reason that is short enough for a label.
};

} // namespace parvalo
