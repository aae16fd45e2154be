#pragma once

#include "platform/richtext/Document.h"

namespace parvalo {
struct Recipe;
}

/// Word, RTF and OpenDocument files as plain text or in another format. No file is ever overwritten.
namespace parvalo::Documents {

/// Writes the one file that the workflow makes of a document.
void convert(const QString& file, const Recipe& recipe, const QString& output);
RichText::Document read(const QString& file);
/// Sets the text on A4 pages.
void pdf(const RichText::Document& document, const QString& output);

/// Headings are told by their size against that of most of the text.
QString markdown(const RichText::Document& document);
/// The text with Markdown's marks around what is bold or italic.
QString runs(const QList<RichText::Span>& spans);

} // namespace parvalo::Documents
