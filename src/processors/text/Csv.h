#pragma once

#include "platform/base/Problem.h"

#include <QStringList>

namespace parvalo {

/// Rows of cells, the header first. As read from a file they may differ in length, but none is empty.
using Table = QList<QStringList>;

namespace TextTools {

/// Reads CSV strictly: a quote opens a field only at its very start. Can be cancelled.
Table parse(QStringView text);
/// The same for text that starts a row and ends one, after as many rows of the same file, with no byte-order mark.
Table parseRows(QStringView text, qsizetype rowsBefore);
/// Every field quoted, CR LF between the rows and none after the last.
QString csvText(const Table& table);

/// "CSV row 4 has 2 fields. Expected 3.", for the row at that index.
Problem wrongFieldCount(const Table& table, qsizetype index);
/// The index of a column that is counted from 1. Throws "Column 7 isn’t in this table." when there is none.
qsizetype existingColumn(const Table& table, qint64 number);

} // namespace TextTools

namespace Engine {

/// Every field quoted and a line feed after every row: the form of split and combined files.
QString csvFile(const Table& rows);

} // namespace Engine
} // namespace parvalo
