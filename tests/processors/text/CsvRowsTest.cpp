/*
 * Checks a reader that hands out CSV rows from a file block by block against the parser that takes
 * the whole text. Both run through one helper that turns rows or a failure into a string, so a
 * single comparison covers good and bad input.
 */
#include "processors/text/CsvRows.h"

#include "support/Support.h"

namespace parvalo {
namespace {

/// The rows, or the failure, as one text to compare.
QString outcome(const std::function<Table()>& read)
{
    try {
        QStringList rows;
        // The brackets keep a table without rows, "", apart from one blank row, "[]".
        for (const QStringList& row : read())
            rows.append(u"[%1]"_s.arg(row.join(u'|')));
        return rows.join(u' ');
    } catch (const Problem& problem) {
        return problem.errorDescription;
    }
}

Table allRows(TextTools::CsvRows rows)
{
    Table all;
    while (auto row = rows.next())
        all.append(*std::move(row));
    return all;
}

TEST(CsvRows, HandsOutTheRowsAndFailuresOfTheWholeTextAtAnyBlockSize)
{
    const QByteArray cases[] = {
        "a,b\r\n1,2\r\n",
        "\xEF\xBB\xBF\xEF\xBB\xBFh\n1",
        "h\r\r\n\n\"two\r\nlines\",\"quo\"\"ted\"\n\"e\xCC\x81\",\xE2\x82\xAC,\xF0\x9D\x84\x9E\r",
        "\r\n\r",
        "",
        "h\n1\n\"open\n2\n",
        "h\n1\nab\"c\n2\n",
        "h\n1\n\"a\"b\n2",
        "h\n1\n\xC3\n",
        "h\n1\n\xF0\x9D\x84",
    };
    const Scratch scratch;
    for (const QByteArray& csv : cases) {
        const QString file = scratch.write(u"t.csv"_s, csv);
        const QString whole = outcome([&] { return TextTools::parse(Files::readText(file)); });
        // Blocks of 1 to 3 bytes cut through the four-byte character, the byte order mark and
        // "\r\n", while 1 << 20 takes each case in one block.
        for (const qint64 blockBytes : {1, 2, 3, 5, 8, 1 << 20})
            EXPECT_EQ(outcome([&] { return allRows(TextTools::CsvRows(file, blockBytes)); }), whole)
                << csv.toStdString() << ' ' << blockBytes;
        Files::remove(file);
    }
}

TEST(CsvRows, HandsOutRowsBeforeReadingTheWholeFile)
{
    const Scratch scratch;
    // The bad byte follows 3,000,002 good ones, so the header must come out before the reader gets
    // that far.
    const QString file = scratch.write(u"t.csv"_s, "h\n" + QByteArray("1,\"2\"\n").repeated(500'000) + "\xFF");
    TextTools::CsvRows rows(file);
    EXPECT_EQ(rows.next(), QStringList{u"h"_s});
    EXPECT_EQ(problemOf([&] { allRows(std::move(rows)); }), "“t.csv” couldn’t be opened because it isn’t UTF-8 text.");
}

} // namespace
} // namespace parvalo
