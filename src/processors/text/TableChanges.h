#pragma once

#include "processors/text/Csv.h"

/// Changes to a rectangular table with a header row. Each answers with the new table, or throws a Problem that says
/// why the table doesn't suit the step.
namespace parvalo {

class Regex;
struct Step;

namespace Tables {

Table transposed(const Table& table);
/// Adds a column of numbered SKUs, from `start`.
Table withSkus(const Table& table, qint64 start);
Table sortedByFirstCell(const Table& table);
/// Adds a column with the slug of each row's first cell.
Table withHandles(const Table& table);
/// The data rows in the opposite order, under the header.
Table reversed(Table table);
Table withoutBlankColumns(const Table& table);
// Each of these four takes the column that the step names, counted from 1.
Table onlyColumn(const Table& table, const Step& step);
Table withoutColumn(Table table, const Step& step);
/// Numbers come first, by their value; then the rest, as text.
Table sortedByColumn(const Table& table, const Step& step);
Table distinctByColumn(const Table& table, const Step& step);
/// The header and as many data rows as there are, up to `count`.
Table firstRows(const Table& table, qint64 count);
/// Header names in snake_case.
Table withTidyHeaders(Table table);
/// The data rows with a cell in which the pattern occurs.
Table filtered(const Table& table, const Regex& pattern);
/// Adds a first column "#" that numbers the data rows.
Table numbered(Table table);
/// Fills a blank cell with the one above it.
Table filledDown(Table table);
/// How often each value of the column `number` (from 1) occurs, the most frequent first.
Table countedBy(const Table& table, qint64 number);

} // namespace Tables
} // namespace parvalo
