#pragma once

#include <QString>

namespace parvalo::TextExtras {

/// The text as it is when YAML would read it back as that text, and otherwise as a JSON string.
QString scalar(const QString& text);
/// A JSON document as YAML, with the members in order of their names.
QString yaml(const QString& text);

} // namespace parvalo::TextExtras
