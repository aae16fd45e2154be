#pragma once

#include "platform/richtext/Document.h"

namespace parvalo::RichText {

/// Reads Word (.docx, and .doc since Word 97), RTF or OpenDocument text, told apart by content. Nothing but these
/// bytes is ever read. Throws a Problem for a file that is damaged, encrypted or out of all proportion, or Cancelled.
///
/// Headers come once before the text; notes and then footers follow it. A text box follows the paragraph that holds
/// it. Tracked changes count as accepted, and hidden text and comments are left out.
Document read(const QByteArray& bytes);

} // namespace parvalo::RichText
