/*
 * Checks CSV parsing and writing, then the steps that change a table or turn it into another
 * format. Most tests are lists of an operation, an input and the expected output, with a number or
 * text for the step where it needs one; an expected text that begins with "!" is a failure
 * message. The last test runs over the whole set of CSV operations, so a new one has to be placed
 * there as well.
 */
#include "Cases.h"

#include "model/OpCases.h"

using namespace parvalo;

namespace {

/// The cases give their results as the CSV of the table they expect, without the quotes that the writer adds.
void expectTables(std::initializer_list<Case> cases)
{
    // Takes a copy because the elements of an initializer list are const and the expected text is
    // replaced below.
    for (Case each : cases) {
        const QByteArray written = TextTools::csvText(TextTools::parse(QString::fromUtf8(each.expected))).toUtf8();
        // Stores a bare pointer into written, which therefore has to live until expectCsv returns.
        each.expected = written.constData();
        expectCsv({each});
    }
}

} // namespace

TEST(Csv, ReadsFieldsExactly)
{
    // A "\r\n" pair is one break and a lone "\r" another, so "1\r\r,2" gives a row "1", a blank
    // row and a row that starts with an empty field. A final break adds no row, yet "\n" alone is
    // one row with one empty field. Only a leading byte order mark is dropped. A combining accent
    // right after a comma or quote must not hide that delimiter.
    const std::pair<QString, Table> cases[] = {
        {u""_s, {}},
        {u"\n"_s, {{""}}},
        {u"a,"_s, {{"a", ""}}},
        {u"a,b\r\n1\r\r,2\n"_s, {{"a", "b"}, {"1"}, {""}, {"", "2"}}},
        {u"\uFEFF\"a\",\uFEFFb"_s, {{"a", u"\uFEFFb"_s}}},
        {u"\"a\"\"b\",\"c,\r\nd\",\"\""_s, {{"a\"b", "c,\r\nd", ""}}},
        {u"a,\u0301b,\"\u0301\"\"\u0301\""_s, {{"a", "\u0301b", "\u0301\"\u0301"}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextTools::parse(text), expected) << text;
}

TEST(Csv, WritesEveryFieldQuotedAndRefusesBadQuoting)
{
    // Rows are counted, not lines: the break inside "a\nb" belongs to row 1, so the stray quote is
    // in row 3.
    expectCsv({
        {Op::upperName, "a,\n\"\"\"\u0301\n\",😀\n", "\"a\",\"\"\r\n\"\"\"\u0301\n\",\"😀\""},
        {Op::upperName, "", "!Empty CSV."},
        {Op::upperName, "a\n\"b", "!Unclosed CSV quote."},
        {Op::upperName, "\"a\nb\"\nc\nd\"e", "!Invalid quotes in CSV row 3."},
        {Op::upperName, "\"a\" ,b", "!Invalid quotes in CSV row 1."},
    });
    // The file form ends in a line feed, which the text results above do not, and so an empty
    // table becomes a lone line feed.
    EXPECT_EQ(Engine::csvFile({{"a\"\u0301", ""}, {"b"}}), u"\"a\"\"\u0301\",\"\"\n\"b\"\n"_s);
    EXPECT_EQ(Engine::csvFile({}), u"\n"_s);
}

TEST(TableSteps, ChangeRowsAndColumns)
{
    // Row steps leave the header alone: the distinct step keeps a data row equal to it. Sorting by
    // column puts numbers first by value, so 0x8 falls between 5.0 and 10, while "inf" and a
    // number with a line break sort as text. Of equal numbers, 5 goes before 5.0 by its text.
    // Outer spaces don't count in a sort key, so "x " and "x" keep their order, but they do when
    // removing duplicates. Counts that tie stay in order of first appearance, b before a.
    expectTables({
        {Op::fields, " a ,\"\nb\u00A0\"\n c", "a,b\nc"},
        {Op::blankRows, " ,\na\n\n\"\n\",\nb,", "a\nb,"},
        {Op::blankRows, "\n\n", ""},
        {Op::distinct, "a,b\na,b\ne\u0301,1\na,b\n\u00E9,1\nab,\na,b,", "a,b\na,b\ne\u0301,1\nab,\na,b,"},
        {Op::transpose, "a,b,c\n1,2,3", "a,1\nb,2\nc,3"},
        {Op::sku, "a\nx\ny", "a,SKU\nx,SKU-00100\ny,SKU-00101", 100},
        {Op::handles, "a\nRed Shirt (XL)", "a,Handle\nRed Shirt (XL),red-shirt-xl"},
        {Op::sortRows, "z,n\nb,1\n9,2\nb,0\n10,3", "z,n\n10,3\n9,2\nb,1\nb,0"},
        {Op::reverseRows, "h\n1\n2", "h\n2\n1"},
        {Op::blankCols, "a,,,\n, ,,x", "a,,\n, ,x"},
        {Op::column, "a,b\n1,2", "b\n2", 2},
        {Op::dropColumn, "a,b,c\n1,2,3", "a,c\n1,3", 2},
        {Op::sortColumn, "h\n10\ninf\n5.0\nabc\n0x8\n 2 \n5\n\"\n1\"\n-1e1",
         "h\n-1e1\n 2 \n5\n5.0\n0x8\n10\n\"\n1\"\nabc\ninf"},
        {Op::sortColumn, "h,k\n2,x \n1,x", "h,k\n2,x \n1,x", 2},
        {Op::dedupeColumn, "h,k\n1,k\n2,k\n3,k ", "h,k\n1,k\n3,k ", 2},
        {Op::headRows, "h\n1\n2", "h\n1"},
        {Op::headRows, "h\n1", "h\n1", 10},
        {Op::snakeHeaders, "First Name,zipCode\nA B,c", "first_name,zip_code\nA B,c"},
        {Op::filterRows, "h,k\na,b\na,b2", "h,k\na,b2", 0, "[0-9]+"},
        {Op::rowNumbers, "h\na\nb", "#,h\n1,a\n2,b"},
        {Op::fillDown, "h,k\n,a\n, \nb,\n,c", "h,k\n,a\n,a\nb,a\nb,c"},
        {Op::countBy, "h\n\nb\na\nb\na", "h,Count\nb,2\na,2\n,1"},
        {Op::countBy, "h", "h,Count"},
    });
}

TEST(TableSteps, WriteOtherFormats)
{
    // JSON keys come out sorted, a before b, whatever the column order. YAML quotes words such as
    // on and yes, which many parsers read as booleans. Markdown turns "\r\n", "\r" and "\n" into
    // one <br> each, whereas the HTML table does so only for the line feed here. Without data
    // rows, each format still gives a well-formed result, such as "[]" for YAML.
    expectCsv({
        {Op::tsv, "a,b\r\n,2\r\n", "a\tb\n\t2"},
        {Op::markdown, "a,b", "| a | b |\n| --- | --- |"},
        {Op::markdown, "a|b\n\"1\r\n2\r3\n4\"", "| a\\|b |\n| --- |\n| 1<br>2<br>3<br>4 |"},
        {Op::htmlTable, "&lt;\n\"<\"\"\n\r\"",
         "<table>\n  <thead>\n    <tr>\n      <th>&amp;lt;</th>\n    </tr>\n  </thead>\n  <tbody>\n"
         "    <tr>\n      <td>&lt;&quot;<br>\r</td>\n    </tr>\n  </tbody>\n</table>\n"},
        {Op::csvYAML, "name,on\nAlice,\nyes,1", "- name: Alice\n  \"on\": \"\"\n- name: \"yes\"\n  \"on\": \"1\"\n"},
        {Op::htmlTable, "h",
         "<table>\n  <thead>\n    <tr>\n      <th>h</th>\n    </tr>\n  </thead>\n  <tbody>\n  </tbody>\n</table>\n"},
        {Op::csvYAML, "name", "[]\n"},
        {Op::json, "b,a\n1,x/y", "[\n  {\n    \"a\": \"x\\/y\",\n    \"b\": \"1\"\n  }\n]"},
    });
    // Once a step has turned the table into text, the later ones work on that text. Compacting
    // also writes the slash plainly, where the JSON step alone gives "x\/y".
    const Recipe minified =
        workflow(Job::csv, {Step(Op::fields), Step(Op::json), Step(Op::compact), Step(Op::upperName)});
    EXPECT_EQ(outcomeOf(u"a\n x/y "_s, minified), uR"([{"a":"x/y"}])"_s);
    EXPECT_EQ(outcomeOf(u"a,b\n1,2"_s, workflow(Job::csv, {Step(Op::tsv), Step(Op::upperName)})), u"a\tb\n1\t2"_s);
}

TEST(TableSteps, SayWhyATableDoesNotSuit)
{
    // Names are compared loosely where a clash would confuse: "sku" blocks a new SKU column, and
    // two spellings of é are one JSON key. Tidying can create a clash too, as "Name" and "name"
    // both become "name", or leave nothing, as with "?".
    expectAll(
        Job::csv,
        {
            {Op::tsv, "a\u2028b", "!TSV cannot represent tabs or multiline fields safely."},
            {Op::tsv, "a\tb", "!TSV cannot represent tabs or multiline fields safely."},
            {Op::sku, "a,sku", "!A SKU column already exists."},
            {Op::handles, "HANDLE", "!A Handle column already exists."},
            {Op::blankCols, ",\n,", "!All columns are empty."},
            {Op::sortColumn, "a,b,c", "!Sort by column asks for column 7 but this table has 3.", 7},
            {Op::dropColumn, "a", "!Remove column asks for column 0 but this table has 1.", 0},
            {Op::dropColumn, "a", "!This table has only one column."},
            {Op::countBy, "a", "!Column 2 isn’t in this table.", 2},
            {Op::snakeHeaders, "Name,name", "!Tidied header names would be empty or repeated. Rename them first."},
            {Op::snakeHeaders, "?", "!Tidied header names would be empty or repeated. Rename them first."},
            {Op::csvYAML, "a, ", "!Every column needs a distinct header name."},
            {Op::json, "\u00E9,e\u0301", "!CSV headers must be unique and nonempty."},
            {Op::json, "a,b\n1,2\n1,2,3", "!CSV row 3 has 3 fields. Expected 2."},
        });
}

TEST(TableSteps, SurviveRaggedAndEmptiedTables)
{
    const QString notRectangular = u"!This step needs a rectangular table with a header row."_s;
    for (const Op op : Op::byJob(Job::csv)) {
        // The operations listed here have to cope with any shape; for the others both inputs must
        // give the message above. A different failure counts as coping, since only that message is
        // compared.
        const bool takesAnyShape = op.tool().kind == Op::Group::rename
                                   || op.isAny({Op::fields, Op::blankRows, Op::distinct, Op::json, Op::splitRows,
                                                Op::splitColumn, Op::combineCSV, Op::sqlite});
        const Recipe recipe = workflow(Job::csv, {Step(Op::blankRows), Step::example(op)});
        // The first text has a row shorter than its header. The second is one blank row, which the
        // step before removes, leaving an empty table.
        for (const QString& text : {u"a,b\n1"_s, u"\n"_s})
            EXPECT_EQ(outcomeOf(text, recipe) != notRectangular, takesAnyShape) << op.rawValue();
    }
}
