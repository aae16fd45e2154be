#pragma once

#include "platform/imaging/Image.h"

#include <optional>

namespace parvalo::Vision {

/// A grey picture of the same size: white on what stands out as the subject, black on the background. Nothing when
/// there is no subject.
std::optional<Image> subjectMask(const Image& image);
/// Whether the model file for it is there.
bool canFindSubjects();

} // namespace parvalo::Vision
