#include "processors/text/CsvRows.h"

namespace parvalo::TextTools {

CsvRows::CsvRows(const QString& path, qint64 blockBytes)
    : m_reader(path, blockBytes)
{
}

std::optional<QStringList> CsvRows::next()
{
    while (m_handedOut == m_rows.size()) {
        if (m_hasEnded)
            return {};
        parseMore();
    }
    return std::move(m_rows[m_handedOut++]);
}

void CsvRows::parseMore()
{
    m_rows.clear();
    m_handedOut = 0;
    qsizetype end = 0;
    while (!m_reader.atEnd() && (end = lastRowEnd()) == 0)
        m_text += m_reader.next();
    if (m_reader.atEnd()) {
        end = m_text.size();
        m_hasEnded = true;
    }
    // The first rows may start with a byte-order mark after the one that the reader drops, as in `parse`.
    const QStringView rows = QStringView(m_text).first(end);
    m_rows = m_rowsBefore == 0 ? parse(rows) : parseRows(rows, m_rowsBefore);
    m_rowsBefore += m_rows.size();
    m_text.remove(0, end);
    m_scanned -= end;
    m_rowEnd = 0;
}

qsizetype CsvRows::lastRowEnd()
{
    for (; m_scanned < m_text.size(); ++m_scanned) {
        const QChar unit = m_text[m_scanned];
        if (unit == u'"') {
            m_isQuoted = !m_isQuoted;
        } else if (!m_isQuoted && unit == u'\n') {
            m_rowEnd = m_scanned + 1;
        } else if (!m_isQuoted && unit == u'\r') {
            if (m_scanned + 1 == m_text.size())
                break; // A line feed of the same break may come next.
            if (m_text[m_scanned + 1] != u'\n')
                m_rowEnd = m_scanned + 1;
        }
    }
    return m_rowEnd;
}

} // namespace parvalo::TextTools
