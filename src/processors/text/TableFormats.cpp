/*
 * Writes tables as TSV, Markdown, HTML, YAML and JSON, and reads them back from JSON. The writers
 * take the first row as the header and build the text row by row; where a format can't hold a cell
 * or needs distinct names, they throw a Problem rather than write something ambiguous. Reading
 * JSON gathers the keys of all objects into columns first, then puts each value, turned to text by
 * AnyValue, into its column.
 */
#include "processors/text/TableFormats.h"

#include "platform/base/Json.h"
#include "processors/text/Canonical.h"
#include "processors/text/Html.h"
#include "processors/text/NumberText.h"
#include "processors/text/Scanning.h"
#include "processors/text/Yaml.h"

namespace parvalo {
namespace {

using namespace TextTools;

void appendHtmlRow(QString& text, const QStringList& row, QStringView tag)
{
    static constexpr Substitution lineBreaks[] = {{u"\n", u"<br>"}};
    text.append(u"    <tr>\n");
    for (const QString& cell : row) {
        text.append(u"      <").append(tag).append(u'>');
        // Escaping comes first, or the brackets of the added <br> would be escaped too.
        appendSubstituted(text, escapeHTML(cell), lineBreaks);
        text.append(u"</").append(tag).append(u">\n");
    }
    text.append(u"    </tr>\n");
}

Problem notFlat()
{
    return Problem(u"The data couldn’t be read because it isn’t a flat array of objects."_s);
}

/// The keys of all the objects, each once, in order.
QStringList columnsOf(const Json& array)
{
    // An empty array passes and gives no columns, which rowsOfJson then refuses.
    if (!array.isArray() || !std::ranges::all_of(array.items(), &Json::isObject))
        throw notFlat();
    QStringList keys;
    for (const Json& object : array.items()) {
        for (const Json::Member& member : object.members())
            keys.append(member.key);
    }
    return sortedTexts(distinctTexts(std::move(keys)));
}

} // namespace

namespace Tables {

using namespace TextTools;

// There is no quoting here, so a tab or line break inside a cell would read as a new cell or row.
// The last line gets no line break after it.
QString tsv(const Table& table)
{
    const auto breaksLayout = [](char32_t codePoint) { return codePoint == '\t' || Unicode::isLineBreak(codePoint); };
    QStringList lines;
    for (const QStringList& row : table) {
        for (const QString& cell : row) {
            if (Unicode::containsCodePoint(cell, breaksLayout))
                throw Problem(u"TSV cannot represent tabs or multiline fields safely."_s);
        }
        lines.append(row.join(u'\t'));
    }
    return lines.join(u'\n');
}

QString markdown(Table table)
{
    // "\r\n" stands before "\r" because the first fit is used; otherwise one line break would
    // become two <br>.
    static constexpr Substitution escapes[] = {{u"|", u"\\|"}, {u"\r\n", u"<br>"}, {u"\r", u"<br>"}, {u"\n", u"<br>"}};
    // The line under the header goes in as an ordinary row, with as many cells as the header.
    table.insert(1, QStringList(table.front().size(), u"---"_s));
    QString text;
    for (const QStringList& row : std::as_const(table)) {
        text.append(text.isEmpty() ? "|"_L1 : "\n|"_L1);
        for (const QString& cell : row) {
            // Each cell adds its own closing bar after the one that opened the row, so "a" and
            // "b|c" give "| a | b\|c |".
            appendSubstituted(text.append(u' '), cell, escapes);
            text.append(u" |");
        }
    }
    return text;
}

QString html(const Table& table)
{
    QString text = u"<table>\n  <thead>\n"_s;
    appendHtmlRow(text, table.front(), u"th");
    text.append(u"  </thead>\n  <tbody>\n");
    for (qsizetype index = 1; index < table.size(); ++index)
        appendHtmlRow(text, table[index], u"td");
    return text.append(u"  </tbody>\n</table>\n");
}

QString yamlOfRows(const Table& table)
{
    const QStringList& header = table.front();
    // The names become the keys of each row's mapping, where a repeated one would clash.
    if (std::ranges::any_of(header, isBlank) || !areDistinctNames(header))
        throw Problem(u"Every column needs a distinct header name."_s);
    // Without data rows the loop below would leave an empty text, which YAML doesn't read as an
    // empty list.
    if (table.size() == 1)
        return u"[]\n"_s;

    QStringList labels;
    // Made once and used for every row. The first label opens the list item with "- " and the
    // others are indented by two spaces, which lines their keys up with the first.
    for (const QString& name : header)
        labels.append((labels.isEmpty() ? u"- "_s : u"  "_s) + TextExtras::scalar(name) + u": "_s);
    QString text;
    for (qsizetype index = 1; index < table.size(); ++index) {
        for (qsizetype column = 0; column < labels.size(); ++column)
            text.append(labels[column]).append(TextExtras::scalar(table[index][column])).append(u'\n');
    }
    return text;
}

} // namespace Tables

// Gives a single value as the text of a cell. A null matches none of the cases and leaves `text`
// at its default.
TextTools::AnyValue::AnyValue(const Json& value)
{
    if (value.isArray() || value.isObject())
        throw notFlat();
    if (value.isString())
        text = *value.string();
    else if (value.isNumber())
        text = plainDecimal(*value.numberText());
    else if (value.isBool())
        text = value.text();
}

// Cells go in as text, even those that look like numbers. The keys are sorted on output, so the
// order of the columns isn't kept.
QString TextTools::jsonOfRows(const Table& table)
{
    if (table.isEmpty() || !areDistinctNames(table.front()))
        throw Problem(u"CSV headers must be unique and nonempty."_s);
    const QStringList& header = table.front();
    Json::Array objects;
    for (qsizetype index = 1; index < table.size(); ++index) {
        // Must come before the cells are read by the header's indexes, which would run past the
        // end of a short row.
        if (table[index].size() != header.size())
            throw wrongFieldCount(table, index);
        Json::Object members;
        members.reserve(header.size());
        for (qsizetype column = 0; column < header.size(); ++column)
            members.push_back({header[column], table[index][column]});
        objects.push_back(Json::object(std::move(members)));
    }
    return Json::array(std::move(objects)).text({.pretty = true, .sortedKeys = true, .escapedSlashes = true});
}

Table TextTools::rowsOfJson(const QString& text)
{
    constexpr qsizetype maximumCells = 5'000'000;
    const Json array = Json::parse(text);
    const QStringList columns = columnsOf(array);
    // Each object gets a cell for each column, so a short text can ask for a huge table: 10,000
    // objects with a different key each would make 100 million cells. Here 5,000,000 / 10,000
    // allows only 500 objects. Dividing can't overflow as multiplying could, and the check for no
    // columns must come first to rule out a division by zero.
    if (columns.isEmpty() || std::ssize(array.items()) > maximumCells / columns.size())
        throw Problem(u"Use a flat array of objects with a consistent set of keys."_s);

    QHash<Canonical, qsizetype> indexes;
    for (qsizetype index = 0; index < columns.size(); ++index)
        indexes.insert(Canonical(columns[index]), index);
    Table table = {columns};
    for (const Json& object : array.items()) {
        // The row starts with an empty cell for each column, which is what a key that the object
        // lacks leaves behind.
        QStringList& row = table.emplaceBack(columns.size());
        // Each key has an index because the columns came from these same objects. A key that
        // wasn't found would give 0 and overwrite the first column without notice, so the columns
        // and this lookup must agree on which keys are equal.
        for (const Json::Member& member : object.members())
            row[indexes.value(Canonical(member.key))] = AnyValue(member.value).text;
    }
    return table;
}

} // namespace parvalo
