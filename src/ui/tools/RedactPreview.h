#pragma once

#include "ui/kit/Chain.h"

namespace parvalo {

class Thumbnails;
class ToolState;

/// For each PDF, how often the terms occur and on which of its first pages.
class RedactPreview : public Chain<RedactPreview> {
public:
    RedactPreview(const ToolState& state, Thumbnails& thumbnails);
};

} // namespace parvalo
