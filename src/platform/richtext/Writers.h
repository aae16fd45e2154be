#pragma once

#include "platform/richtext/Document.h"

/// A document as the bytes of a file, with A4 pages and its pictures inside. Writing can be cancelled.
namespace parvalo::RichText {

QByteArray writeDocx(const Document& document);
QByteArray writeOdt(const Document& document);
QByteArray writeRtf(const Document& document);
/// In UTF-8, without an XML declaration or a document type line.
QByteArray writeHtml(const Document& document);
/// Nothing when it takes more pages than the limit, or holds a line that fits on none. Needs a QGuiApplication.
std::optional<QByteArray> writePdf(const Document& document, int pageLimit);

} // namespace parvalo::RichText
