#pragma once

#include "processors/text/Csv.h"

namespace parvalo {

class Json;
struct Step;

namespace TextExtras {

/// The rectangular table as TSV, Markdown, HTML or YAML, or nothing when the step is none of these.
std::optional<QString> tableOutput(const Table& table, const Step& step);

} // namespace TextExtras

namespace TextTools {

/// One JSON value as the text of a cell.
struct AnyValue {
    /// Throws a Problem for an array or an object.
    explicit AnyValue(const Json& value);

    QString text;
};

/// An array with one object for each data row, keyed by the headers.
QString jsonOfRows(const Table& table);
/// The table of a flat array of objects, with a column for each key.
Table rowsOfJson(const QString& text);

} // namespace TextTools
} // namespace parvalo
