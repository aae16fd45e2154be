#pragma once

#include "platform/base/Problem.h"
#include "platform/richtext/Document.h"

namespace parvalo::RichText {

/// Thrown for a file that would unpack to more than can be held, however small the file itself.
class TooLarge : public Problem {
public:
    TooLarge();
};

/// Reads Word (.docx, and .doc since Word 97), RTF or OpenDocument text, told apart by content. Nothing but these
/// bytes is ever read. Throws TooLarge for a file that unpacks to too much, a Problem for one that is damaged,
/// encrypted or otherwise out of all proportion, or Cancelled.
///
/// Headers come once before the text; notes and then footers follow it. A text box follows the paragraph that holds
/// it. Tracked changes count as accepted, and hidden text and comments are left out.
Document read(const QByteArray& bytes);

} // namespace parvalo::RichText
