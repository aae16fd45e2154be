#pragma once

#include "platform/richtext/DocFile.h"
#include "platform/richtext/Numbering.h"

namespace parvalo::RichText {

/// The lists of a .doc file.
ListCatalogue listsOf(const DocFile& file);

} // namespace parvalo::RichText
