/*
 * Changes tables whose first row is the header, and relies on that row being there and on the
 * others being as wide. Changes to the order or choice of rows mostly cut the header off with
 * sliced(1), work on the rest and put it back with underHeader. Columns that a step names pass
 * through columnOf, which checks them once and turns them into indexes. A change that can't be
 * made throws a Problem, and the caller's table stays as it was.
 */
#include "processors/text/TableChanges.h"

#include "model/Step.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Numbers.h"
#include "platform/base/Regex.h"
#include "processors/text/Canonical.h"
#include "processors/text/LetterCase.h"
#include "processors/text/NumberText.h"
#include "processors/text/Scanning.h"

#include <cmath>

namespace parvalo {
namespace {

using namespace TextTools;

// `dataRows` must come without a header, or there would be two.
Table underHeader(const Table& table, Table dataRows)
{
    dataRows.prepend(table.front());
    return dataRows;
}

// Turns the step's number, from 1 to the width, into an index from 0. The cell reads that follow
// don't check it again.
qsizetype columnOf(const Table& table, const Step& step)
{
    const qsizetype width = table.front().size();
    if (step.number < 1 || step.number > width) {
        throw Problem(
            u"%1 asks for column %2 but this table has %3."_s.arg(step.op.rawValue()).arg(step.number).arg(width));
    }
    return step.number - 1;
}

QStringList cellsOf(const Table& rows, qsizetype column)
{
    QStringList cells;
    cells.reserve(rows.size());
    for (const QStringList& row : rows)
        cells.append(row[column]);
    return cells;
}

// The result has the columns in the order of the list, whose indexes must already be checked.
Table withColumns(const Table& table, const QList<qsizetype>& columns)
{
    Table result;
    result.reserve(table.size());
    for (const QStringList& row : table) {
        QStringList& cells = result.emplaceBack();
        cells.reserve(columns.size());
        for (const qsizetype column : columns)
            cells.append(row[column]);
    }
    return result;
}

// `cellOfRow` gets the index in the whole table, so the first data row is 1, and it isn't called
// for the header.
Table withNewColumn(Table table, const QString& name, const std::function<QString(qsizetype row)>& cellOfRow)
{
    if (table.front().contains(name, Qt::CaseInsensitive))
        throw Problem(u"A %1 column already exists."_s.arg(name));
    for (qsizetype index = 0; index < table.size(); ++index)
        table[index].append(index == 0 ? name : cellOfRow(index));
    return table;
}

/// Numbers come first, by their value; then the rest, as text.
struct SortKey {
    bool isText;
    double number;
    Canonical text;

    static SortKey of(const QString& cell)
    {
        const QString trimmed = Unicode::trimSpaces(cell);
        const auto number = floatingPoint(trimmed);
        // "inf", "nan" and numbers too large for a double sort as text. A NaN compares with
        // nothing, not even itself, and would break the order that sorting needs.
        const bool isNumber = number && std::isfinite(*number);
        return {!isNumber, isNumber ? *number : 0, Canonical(trimmed)};
    }

    // Compares the fields as they are declared, so their order matters: false sorts before true,
    // which puts numbers first, and the text decides between equal numbers such as "1" and "1.0".
    // The cells "abc", "10" and "9" come out as 9, 10, abc.
    auto operator<=>(const SortKey&) const = default;
};

} // namespace

namespace Tables {

using namespace TextTools;

// The first column becomes the new header.
Table transposed(const Table& table)
{
    Table result;
    for (qsizetype column = 0; column < table.front().size(); ++column)
        result.append(cellsOf(table, column));
    return result;
}

Table withSkus(const Table& table, qint64 start)
{
    constexpr int digits = 5;
    // Row 1 gets `start` itself: with a start of 7, 1 + 7 - 1 = 7, and row 2 gets 8.
    return withNewColumn(table, u"SKU"_s,
                         [&](qsizetype row) { return u"SKU-"_s + Numbers::padded(row + start - 1, digits); });
}

Table sortedByFirstCell(const Table& table)
{
    // Compares the cells as text only; sortedByColumn is the one that reads numbers.
    return underHeader(table, sortedBy(table.sliced(1), [](const QStringList& row) { return Canonical(row[0]); }));
}

Table withHandles(const Table& table)
{
    return withNewColumn(table, u"Handle"_s, [&](qsizetype row) { return Unicode::slug(table[row][0]); });
}

Table reversed(Table table)
{
    std::reverse(table.begin() + 1, table.end());
    return table;
}

Table withoutBlankColumns(const Table& table)
{
    QList<qsizetype> filled;
    for (qsizetype column = 0; column < table.front().size(); ++column) {
        // The header cell counts, so a named column stays even if it has no data. A cell with just
        // a space counts as filled.
        if (std::ranges::any_of(table, [&](const QStringList& row) { return !row[column].isEmpty(); }))
            filled.append(column);
    }
    if (filled.isEmpty())
        throw Problem(u"All columns are empty."_s);
    return withColumns(table, filled);
}

Table onlyColumn(const Table& table, const Step& step)
{
    return withColumns(table, {columnOf(table, step)});
}

Table withoutColumn(Table table, const Step& step)
{
    const qsizetype column = columnOf(table, step);
    // Removing the only column would leave rows without cells.
    if (table.front().size() == 1)
        throw Problem(u"This table has only one column."_s);
    for (QStringList& row : table)
        row.remove(column);
    return table;
}

Table sortedByColumn(const Table& table, const Step& step)
{
    const qsizetype column = columnOf(table, step);
    const auto key = [&](const QStringList& row) { return SortKey::of(row[column]); };
    return underHeader(table, sortedBy(table.sliced(1), key));
}

Table distinctByColumn(const Table& table, const Step& step)
{
    const qsizetype column = columnOf(table, step);
    // The cell is compared untrimmed and not as a number, unlike in sortedByColumn.
    const auto key = [&](const QStringList& row) { return Canonical(row[column]); };
    return underHeader(table, distinctBy(table.sliced(1), key));
}

Table firstRows(const Table& table, qint64 count)
{
    // The 1 is for the header, which stays even for a count of zero or less. With 4 data rows, a
    // count of 10 is cut to 4 and gives 5 rows.
    return table.first(1 + std::clamp<qsizetype>(count, 0, table.size() - 1));
}

Table withTidyHeaders(Table table)
{
    for (QString& name : table.front())
        name = snake(name);
    // Checked after the renaming, because names that differed before can become the same.
    if (!areDistinctNames(table.front()))
        throw Problem(u"Tidied header names would be empty or repeated. Rename them first."_s);
    return table;
}

Table filtered(const Table& table, const Regex& pattern)
{
    Table rows = table.sliced(1);
    rows.removeIf([&](const QStringList& row) {
        checkCancellation();
        // Each cell is tried by itself, so a match can't run across cells. The header isn't tried
        // and always stays.
        return std::ranges::none_of(row, [&](const QString& cell) { return pattern.occursIn(cell); });
    });
    return underHeader(table, std::move(rows));
}

Table numbered(Table table)
{
    for (qsizetype index = 0; index < table.size(); ++index)
        table[index].prepend(index == 0 ? u"#"_s : QString::number(index));
    return table;
}

Table filledDown(Table table)
{
    // Starts at 2, as row 1 has only the header above it and keeps its blanks. Going downwards
    // carries a value through a run of blanks: "a", "", "" becomes "a", "a", "a".
    for (qsizetype index = 2; index < table.size(); ++index) {
        for (qsizetype column = 0; column < table.at(index).size(); ++column) {
            if (isBlank(table.at(index).at(column)))
                table[index][column] = table.at(index - 1).at(column);
        }
    }
    return table;
}

Table countedBy(const Table& table, qint64 number)
{
    const qsizetype column = existingColumn(table, number);
    const QList<Tally> values = tally(cellsOf(table, column).sliced(1));
    Table result = {{table.front()[column], u"Count"_s}};
    // The negative count turns an ascending sort around: 2, 5 and 3 sort as -5, -3, -2.
    for (const Tally& value : sortedBy(values, [](const Tally& each) { return -each.count; }))
        result.append({value.text, QString::number(value.count)});
    return result;
}

} // namespace Tables
} // namespace parvalo
