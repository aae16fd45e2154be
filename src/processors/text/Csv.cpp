#include "processors/text/Csv.h"

#include "platform/base/Cancellation.h"
#include "processors/text/Scanning.h"

namespace parvalo {
namespace {

constexpr TextTools::Substitution doubledQuotes[] = {{u"\"", u"\"\""}};

/// Goes by code point, not by character, so that a comma or quote counts even when a combining mark follows it.
class Reader {
public:
    /// `rowsBefore` counts the rows of the same file that came before the text, for the messages.
    explicit Reader(QStringView text, qsizetype rowsBefore = 0)
        : m_text(text)
        , m_rowsBefore(rowsBefore)
    {
    }

    Table table()
    {
        take(QChar::ByteOrderMark);
        return rows();
    }

    Table rows()
    {
        while (!atEnd())
            m_rows.append(row());
        return std::move(m_rows);
    }

private:
    bool atEnd() const { return m_position == m_text.size(); }

    bool take(QChar unit)
    {
        const bool found = !atEnd() && m_text[m_position] == unit;
        m_position += found;
        return found;
    }

    bool takeLineBreak()
    {
        const bool tookReturn = take(u'\r');
        return take(u'\n') || tookReturn;
    }

    QStringList row()
    {
        QStringList fields;
        fields.reserve(m_rows.isEmpty() ? 0 : m_rows.constLast().size());
        do {
            checkCancellation();
            fields.append(take(u'"') ? quotedField() : plainField());
        } while (take(u','));
        if (!atEnd() && !takeLineBreak())
            throw Problem(u"Invalid quotes in CSV row %1."_s.arg(m_rowsBefore + m_rows.size() + 1));
        return fields;
    }

    QString plainField()
    {
        const qsizetype start = m_position;
        const auto endsField = [](QChar unit) {
            return unit == u',' || unit == u'\n' || unit == u'\r' || unit == u'"';
        };
        while (!atEnd() && !endsField(m_text[m_position]))
            ++m_position;
        return m_position == start ? QString() : m_text.sliced(start, m_position - start).toString();
    }

    QString quotedField()
    {
        QString field;
        for (;;) {
            const qsizetype quote = m_text.indexOf(u'"', m_position);
            if (quote < 0)
                throw Problem(u"Unclosed CSV quote."_s);
            field.append(m_text.sliced(m_position, quote - m_position));
            m_position = quote + 1;
            if (!take(u'"'))
                return field;
            field.append(u'"');
        }
    }

    QStringView m_text;
    qsizetype m_rowsBefore;
    qsizetype m_position = 0;
    Table m_rows;
};

QString written(const Table& table, QStringView betweenRows)
{
    QString text;
    for (const QStringList& row : table) {
        checkCancellation();
        if (&row != &table.front())
            text.append(betweenRows);
        for (const QString& field : row) {
            if (&field != &row.front())
                text.append(u',');
            text.append(u'"');
            appendSubstituted(text, field, doubledQuotes);
            text.append(u'"');
        }
    }
    return text;
}

} // namespace

Table TextTools::parse(QStringView text)
{
    return Reader(text).table();
}

Table TextTools::parseRows(QStringView text, qsizetype rowsBefore)
{
    return Reader(text, rowsBefore).rows();
}

QString TextTools::csvText(const Table& table)
{
    return written(table, u"\r\n");
}

Problem TextTools::wrongFieldCount(const Table& table, qsizetype index)
{
    return Problem(
        u"CSV row %1 has %2 fields. Expected %3."_s.arg(index + 1).arg(table[index].size()).arg(table.front().size()));
}

qsizetype TextTools::existingColumn(const Table& table, qint64 number)
{
    if (number < 1 || number > table.front().size())
        throw Problem(u"Column %1 isn’t in this table."_s.arg(number));
    return number - 1;
}

QString Engine::csvFile(const Table& rows)
{
    QString text = written(rows, u"\n");
    text.append(u'\n');
    return text;
}

} // namespace parvalo
