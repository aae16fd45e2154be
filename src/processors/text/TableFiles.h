#pragma once

#include "processors/text/Csv.h"

namespace parvalo {
struct Recipe;
}

/// The CSV outputs that write something other than one text for each input.
namespace parvalo::Engine {

/// Applies the workflow's changes to one CSV file, then writes it into the folder as its output step asks: in pieces
/// of so many rows, as one file for each value of a column, or as a database.
void splitTable(const Recipe& recipe, const QString& file, const QString& folder);
/// Writes the rows of all the files under their common header to "Combined.csv".
void combine(const QStringList& files, const QString& folder);
/// Writes a new database with one table, "data", of text columns named after the header.
void sqlite(const Table& rows, const QString& path);

} // namespace parvalo::Engine
