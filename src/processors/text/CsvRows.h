#pragma once

#include "platform/base/TextReader.h"
#include "processors/text/Csv.h"

#include <optional>

namespace parvalo::TextTools {

/// The rows of a CSV file, read a block at a time, so that memory follows the rows in hand rather than the file. They
/// are the rows that `parse` finds in the file's whole text, and its failures, met once reading comes to them.
class CsvRows {
public:
    explicit CsvRows(const QString& path, qint64 blockBytes = TextReader::defaultBlockBytes);

    /// Nothing once the file has ended.
    std::optional<QStringList> next();

private:
    /// Reads on until the text holds a whole row or the file has ended, then parses every whole row.
    void parseMore();
    /// Where the last whole row in the text ends, after a line break outside quotes; 0 when none has yet.
    qsizetype lastRowEnd();

    TextReader m_reader;
    QString m_text; ///< Read and not yet parsed: whole rows, then the start of one.
    qsizetype m_scanned = 0;
    bool m_isQuoted = false; ///< At the scanned end: the quotes since the last row's end can only pair off this way.
    qsizetype m_rowEnd = 0;
    Table m_rows;
    qsizetype m_handedOut = 0;
    qsizetype m_rowsBefore = 0;
    bool m_hasEnded = false;
};

} // namespace parvalo::TextTools
