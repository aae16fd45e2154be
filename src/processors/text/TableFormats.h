#pragma once

#include "processors/text/Csv.h"

namespace parvalo {

class Json;

/// A rectangular table in another format, or a Problem that says why the format can't hold it.
namespace Tables {

QString tsv(const Table& table);
QString markdown(Table table);
QString html(const Table& table);
QString yamlOfRows(const Table& table);

} // namespace Tables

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
