#pragma once

#include <QString>

namespace parvalo::Xml {

/// The document with one element a line, indented by two spaces, without a final line break. Elements that hold
/// text, or ask to preserve their spaces, stay as they are. Nothing outside the text is ever loaded.
/// Throws a Problem that says what is wrong and where.
QString pretty(const QString& text);

} // namespace parvalo::Xml
