/*
 * Runs the table operations that write files and checks the names and contents they leave in a
 * folder: pieces split by row count or by column value, an SQLite database, and several CSVs
 * combined into one. The fixture keeps inputs in a scratch folder apart from the output folder, so
 * a listing of the latter shows results alone. Two tests compare the split of a file with pieces
 * cut from the whole parsed table.
 */
#include "processors/text/TableFiles.h"

#include "model/OpCases.h"
#include "support/Support.h"

#include <csignal>

#include <sys/resource.h>

using namespace parvalo;
using testing::ElementsAre;

namespace {

class TableFiles : public testing::Test {
protected:
    // The dot inside "t.v1.csv" checks that only the last extension is dropped, leaving "t.v1" as
    // the base of the output names.
    void split(const QByteArray& csv, QList<Step> steps)
    {
        const Scratch input;
        Engine::splitTable(workflow(Job::csv, std::move(steps)), input.write(u"t.v1.csv"_s, csv), out.path());
    }

    QString splitProblem(const QByteArray& csv, const Step& step)
    {
        return problemOf([&] { split(csv, {step}); });
    }

    void combine(const QByteArrayList& contents)
    {
        const Scratch input;
        QStringList files;
        // The list's size before the append gives the number, so the files are 1.csv, 2.csv and so
        // on, the names the failure messages quote.
        for (const QByteArray& csv : contents)
            files.append(input.write(u"%1.csv"_s.arg(files.size() + 1), csv));
        Engine::combine(files, out.path());
    }

    QByteArray read(const QString& name) { return Files::read(out.file(name)); }
    // Reads the database with the sqlite3 command-line program, independently of the code that
    // wrote it, so that program must be installed.
    QByteArray query(const QString& sql) { return runProgram(u"sqlite3"_s, {out.file(u"t.v1.sqlite"_s), sql}).output; }

    static QByteArray numberedRows(int count)
    {
        QByteArray csv = "n\n";
        for (int row = 0; row < count; ++row)
            csv += QByteArray::number(row) + '\n';
        return csv;
    }

    Scratch out;
};

} // namespace

TEST_F(TableFiles, SplitsEveryFewRowsAfterTheChanges)
{
    // Reversing comes first, so the pieces hold 5 4, then 3 2, then 1, each under the header. The
    // rename step after the split leaves table and file names as they are.
    split("h\n1\n2\n3\n4\n5\n", {Step(Op::reverseRows), Step(Op::splitRows, 2), Step(Op::upperName)});
    EXPECT_THAT(contentsOf(out.path()), ElementsAre("t.v1-001.csv", "t.v1-002.csv", "t.v1-003.csv"));
    EXPECT_EQ(read("t.v1-001.csv"), "\"h\"\n\"5\"\n\"4\"\n");
    EXPECT_EQ(read("t.v1-003.csv"), "\"h\"\n\"1\"\n");
}

TEST_F(TableFiles, SplitsAFileAsItIsReadIntoTheSamePiecesAsItsWholeTable)
{
    const std::pair<QByteArray, int> cases[] = {
        {"\xEF\xBB\xBF"
         "a,b\r\n1,2\r\n3\r\n\r\n\"x\r\ny\",\"q\"\"\"\r\n5,6",
         2},
        {"h\n" + numberedRows(7).sliced(2), 3},
        {"h\n\"\xE2\x82\xAC\",e\xCC\x81\n", 1000},
    };
    for (const auto& [csv, count] : cases) {
        // The parser gets text here rather than a file, so the mark is taken off beforehand.
        const Table whole = TextTools::parse(QString::fromUtf8(csv).remove(QChar::ByteOrderMark));
        QStringList pieces;
        // Starts at 1 to skip the header. The last piece may be short: 7 rows by 3 give pieces of
        // 3, 3 and 1.
        for (qsizetype start = 1; start < whole.size(); start += count)
            pieces.append(Engine::csvFile(Table{whole.front()} + whole.mid(start, count)));

        split(csv, {Step(Op::splitRows, count)});
        const QStringList names = contentsOf(out.path());
        // Must stop the test on a mismatch, since the loop below uses the index of a name to reach
        // into the pieces.
        ASSERT_EQ(names.size(), pieces.size()) << csv.toStdString();
        for (qsizetype index = 0; index < names.size(); ++index) {
            EXPECT_EQ(names[index], u"t.v1-%1.csv"_s.arg(index + 1, 3, 10, QChar(u'0')));
            EXPECT_EQ(read(names[index]), pieces[index].toUtf8()) << csv.toStdString();
            // All cases share one output folder, so leftovers would be counted in the next case.
            Files::remove(out.file(names[index]));
        }
    }
}

TEST_F(TableFiles, SplitsByColumnWithoutLosingARow)
{
    // Rows 1 and 3 spell the same value with a composed and a combining accent and share a piece,
    // hence three line feeds with the header. Row 2 is another value whose label comes out the
    // same, so its file gets "(2)". An empty field and a missing one both land in "blank". The
    // last value loses its "../" and is cut to 60 characters.
    split("n,city\n1,Saint-Étienne\n2,saint étienne\n3,Saint-E\u0301tienne\n4,\n5\n6,../" + QByteArray(70, 'x'),
          {Step(Op::splitColumn, 2)});
    EXPECT_THAT(contentsOf(out.path()), ElementsAre("t.v1-blank.csv", "t.v1-saint-étienne (2).csv",
                                                    "t.v1-saint-étienne.csv", u"t.v1-%1.csv"_s.arg(QString(60, u'x'))));
    EXPECT_EQ(read("t.v1-blank.csv"), "\"n\",\"city\"\n\"4\",\"\"\n\"5\"\n");
    EXPECT_EQ(read("t.v1-saint-étienne.csv").count('\n'), 3);
}

TEST_F(TableFiles, SplitsAFileByColumnAsItIsReadIntoTheSamePiecesAsItsWholeTable)
{
    // More than waits in memory at once, so that each piece is written in several turns.
    QByteArray csv = "city,n\n";
    const QByteArrayList cities{"Lyon", "\"Nice, \"\"old\"\"\"", "lyon", "Brest"};
    for (int row = 0; csv.size() < (12 << 20); ++row)
        csv += cities[row % cities.size()] + ',' + QByteArray::number(row) + ",,padding to make rows longer\n";
    const Table whole = TextTools::parse(QString::fromUtf8(csv));
    QHash<QString, Table> groups;
    // Keys are the exact field texts, so "Lyon" and "lyon" stay separate groups although their
    // file labels agree.
    for (const QStringList& row : whole.sliced(1))
        groups[row[0]].append(row);

    split(csv, {Step(Op::splitColumn, 1)});
    // The plain name goes to the value seen first: "Lyon" is in row 0 and "lyon" in row 2, so the
    // latter gets "(2)".
    const std::pair<QString, QString> pieces[] = {
        {"Lyon", "t.v1-lyon.csv"},
        {"Nice, \"old\"", "t.v1-nice-old.csv"},
        {"lyon", "t.v1-lyon (2).csv"},
        {"Brest", "t.v1-brest.csv"},
    };
    EXPECT_EQ(contentsOf(out.path()).size(), std::size(pieces));
    for (const auto& [city, name] : pieces)
        EXPECT_EQ(read(name), Engine::csvFile(Table{whole.front()} + groups.value(city)).toUtf8()) << name;
}

TEST_F(TableFiles, ShortensALongInputsNameAndKeepsThePiecesLabels)
{
    const Scratch input;
    // With ".csv" the input's name has 255 characters, the usual limit of a file system, so any
    // added label must shorten the base. Both CSV kinds end at 248: 240 + 8 for "-001.csv" and 239
    // + 9 for "-lyon.csv". The database name has 233 + 7 = 240.
    const QString longest = QString(251, u'x');
    const QString file = input.write(longest + ".csv", "n,city\n1,Lyon\n2,Nice\n3,Lyon\n");
    const QString base = QString(240, u'x');
    const std::pair<Step, QStringList> cases[] = {
        {Step(Op::splitRows, 2), {base + "-001.csv", base + "-002.csv"}},
        {Step(Op::splitColumn, 2), {QString(239, u'x') + "-lyon.csv", QString(239, u'x') + "-nice.csv"}},
        {Step(Op::sqlite), {QString(233, u'x') + ".sqlite"}},
    };
    for (const auto& [step, names] : cases) {
        const Scratch folder;
        Engine::splitTable(workflow(Job::csv, {step}), file, folder.path());
        EXPECT_EQ(contentsOf(folder.path()), names);
    }
}

TEST_F(TableFiles, RefusesWhatCannotBeSplit)
{
    for (const Op op : {Op::splitRows, Op::splitColumn, Op::sqlite})
        EXPECT_EQ(splitProblem("h\n", Step(op)), "This CSV has no rows under its header.");
    // The header decides which columns exist, so the second field of the row below does not help.
    EXPECT_EQ(splitProblem("h\n1,2", Step(Op::splitColumn, 2)), "Column 2 isn’t in this table.");
    EXPECT_EQ(splitProblem(numberedRows(1001), Step(Op::splitColumn, 1)),
              "That column has more than 1,000 different values.");
    // A refused split leaves nothing behind, not even after 1,000 values had been accepted.
    EXPECT_THAT(contentsOf(out.path()), ElementsAre());

    split(numberedRows(1000), {Step(Op::splitColumn, 1)});
    EXPECT_EQ(contentsOf(out.path()).size(), 1000);
}

TEST_F(TableFiles, WritesADatabaseWithSafeDistinctColumnNames)
{
    // SQLite ignores case in column names, so "name" clashes with "Name". The suffix is the
    // column's position, which gives "name_2" and "Name_4". The first row has two more fields than
    // the header, but they are empty and are let through.
    split("Name,name, ,Name,\"x\"\"\u0301); --\"\n007,é,'),\uFEFF,5,,\nshort", {Step(Op::sqlite)});
    EXPECT_EQ(
        query("SELECT sql FROM sqlite_master"),
        "CREATE TABLE data (\"Name\" TEXT, \"name_2\" TEXT, \"column_3\" TEXT, \"Name_4\" TEXT, \"x\"\"\u0301); --\" TEXT)\n");
    // Everything is stored as text, so 007 keeps its zeros, and the short row is filled with empty
    // text rather than NULL.
    EXPECT_EQ(query("SELECT *, typeof(name_2) FROM data"), "007|é|')|\uFEFF|5|text\nshort|||||text\n");
    EXPECT_THAT(contentsOf(out.path()), ElementsAre("t.v1.sqlite"));
}

TEST_F(TableFiles, ReportsADatabaseThatWouldBeIncomplete)
{
    const Table rows = {{"a"}, {"1"}};
    // The row number counts the header as row 1. The extra field here holds a value, so dropping
    // it would lose data.
    EXPECT_EQ(splitProblem("a,b\n1,2\n1,2,,4", Step(Op::sqlite)), "CSV row 3 has 4 fields. Expected 2.");
    EXPECT_EQ(problemOf([&] { Engine::sqlite(rows, out.file(u"missing/a"_s)); }), "Can’t create the database.");
    // SQLite opens a file without looking inside, so a file that is no database fails only at the
    // first statement.
    EXPECT_EQ(problemOf([&] { Engine::sqlite(rows, out.write(u"taken"_s, "no database")); }),
              "Can’t create the table.");
    EXPECT_TRUE(stopsWhenCancelled([&] { Engine::sqlite(rows, out.file(u"cancelled"_s)); }));
}

TEST_F(TableFiles, ReportsAFullDiskAtTheCommit)
{
    // The rows fit SQLite's cache, so they reach the file only at the commit.
    const Table rows = TextTools::parse(QString::fromLatin1(numberedRows(20'000)));
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit is lowered. An ordinary process could not raise the hard limit again
    // afterwards.
    const rlimit small{64 * 1024, original.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that SQLite can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const QString problem = problemOf([&] { Engine::sqlite(rows, out.file(u"full"_s)); });
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(problem, "Can’t write a row.");
}

TEST_F(TableFiles, CombinesFilesUnderTheFirstHeader)
{
    // Header names are compared with regard to case, and an extra empty column counts as a
    // difference.
    EXPECT_EQ(problemOf([&] { combine({"a\n1", "A\n2"}); }), "“2.csv” has different columns from the first file.");
    EXPECT_EQ(problemOf([&] { combine({"a\n1", "a,\n2"}); }), "“2.csv” has different columns from the first file.");
    EXPECT_EQ(problemOf([&] { combine({"a", "a\n"}); }), "These CSVs have no rows.");

    // The empty first file is passed over, so the second one sets the header. The third matches it
    // despite its byte order mark and its combining accent, and its short row is written unpadded.
    combine({"", "\u00E9,b\r\n1,2\r\n", "\uFEFFe\u0301,b\n3"});
    EXPECT_EQ(read("Combined.csv"), "\"\u00E9\",\"b\"\n\"1\",\"2\"\n\"3\"\n");
}
