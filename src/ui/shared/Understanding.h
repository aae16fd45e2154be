#pragma once

#include "planning/Glance.h"
#include "ui/kit/Layout.h"

namespace parvalo {

/// The line under a description: the steps that it was taken to mean, or why no workflow came of it.
class Understanding : public Box {
public:
    /// Without a workflow, the fallback stands in for the glance's note.
    void setGlance(const Glance& glance, const std::optional<QString>& fallback = {});
};

} // namespace parvalo
