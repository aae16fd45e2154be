#pragma once

#include "ui/tools/ToolOptions.h"

namespace parvalo::ImageSize {

/// What the resize options make of a picture of that size. Nothing when that is no size that a picture can have.
std::optional<QSize> after(QSize size, const ToolOptions& options);

} // namespace parvalo::ImageSize
