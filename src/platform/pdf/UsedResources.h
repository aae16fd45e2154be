#pragma once

#include "platform/pdf/Objects.h"

namespace parvalo::Pdf {

/// The resources without those that the content streams never name. Many files give all their pages one list of
/// resources, so a page taken out would otherwise bring the pictures of the others along.
Object usedResources(Object resources, Objects contents);

} // namespace parvalo::Pdf
