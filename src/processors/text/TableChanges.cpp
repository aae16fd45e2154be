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

Table underHeader(const Table& table, Table dataRows)
{
    dataRows.prepend(table.front());
    return dataRows;
}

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

Table withoutColumn(Table table, qsizetype column)
{
    if (table.front().size() == 1)
        throw Problem(u"This table has only one column."_s);
    for (QStringList& row : table)
        row.remove(column);
    return table;
}

Table withoutBlankColumns(const Table& table)
{
    QList<qsizetype> filled;
    for (qsizetype column = 0; column < table.front().size(); ++column) {
        if (std::ranges::any_of(table, [&](const QStringList& row) { return !row[column].isEmpty(); }))
            filled.append(column);
    }
    if (filled.isEmpty())
        throw Problem(u"All columns are empty."_s);
    return withColumns(table, filled);
}

Table withNewColumn(Table table, const QString& name, const std::function<QString(qsizetype row)>& cellOfRow)
{
    if (table.front().contains(name, Qt::CaseInsensitive))
        throw Problem(u"A %1 column already exists."_s.arg(name));
    for (qsizetype index = 0; index < table.size(); ++index)
        table[index].append(index == 0 ? name : cellOfRow(index));
    return table;
}

Table withSkus(const Table& table, qint64 start)
{
    constexpr int digits = 5;
    return withNewColumn(table, u"SKU"_s,
                         [&](qsizetype row) { return u"SKU-"_s + Numbers::padded(row + start - 1, digits); });
}

Table transposed(const Table& table)
{
    Table result;
    for (qsizetype column = 0; column < table.front().size(); ++column)
        result.append(cellsOf(table, column));
    return result;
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
        const bool isNumber = number && std::isfinite(*number);
        return {!isNumber, isNumber ? *number : 0, Canonical(trimmed)};
    }

    auto operator<=>(const SortKey&) const = default;
};

Table sortedByColumn(const Table& table, qsizetype column)
{
    const auto key = [&](const QStringList& row) { return SortKey::of(row[column]); };
    return underHeader(table, sortedBy(table.sliced(1), key));
}

Table sortedByFirstCell(const Table& table)
{
    return underHeader(table, sortedBy(table.sliced(1), [](const QStringList& row) { return Canonical(row[0]); }));
}

Table distinctByColumn(const Table& table, qsizetype column)
{
    const auto key = [&](const QStringList& row) { return Canonical(row[column]); };
    return underHeader(table, distinctBy(table.sliced(1), key));
}

Table reversed(Table table)
{
    std::reverse(table.begin() + 1, table.end());
    return table;
}

Table withTidyHeaders(Table table)
{
    for (QString& name : table.front())
        name = snake(name);
    if (!areDistinctNames(table.front()))
        throw Problem(u"Tidied header names would be empty or repeated. Rename them first."_s);
    return table;
}

Table filtered(const Table& table, const Regex& pattern)
{
    Table rows = table.sliced(1);
    rows.removeIf([&](const QStringList& row) {
        checkCancellation();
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
    for (qsizetype index = 2; index < table.size(); ++index) {
        for (qsizetype column = 0; column < table.at(index).size(); ++column) {
            if (isBlank(table.at(index).at(column)))
                table[index][column] = table.at(index - 1).at(column);
        }
    }
    return table;
}

Table counted(const Table& table, qsizetype column)
{
    const QList<Tally> values = tally(cellsOf(table, column).sliced(1));
    Table result = {{table.front()[column], u"Count"_s}};
    for (const Tally& value : sortedBy(values, [](const Tally& each) { return -each.count; }))
        result.append({value.text, QString::number(value.count)});
    return result;
}

} // namespace

std::optional<Table> TextExtras::tableChange(const Table& table, const Step& step)
{
    switch (step.op) {
    case Op::rowNumbers: return numbered(table);
    case Op::fillDown: return filledDown(table);
    case Op::countBy: return counted(table, existingColumn(table, step.number));
    default: return {};
    }
}

std::optional<Table> TextTools::table(const Table& table, const Step& step)
{
    if (table.isEmpty())
        return {};
    switch (step.op) {
    case Op::column: return withColumns(table, {columnOf(table, step)});
    case Op::dropColumn: return withoutColumn(table, columnOf(table, step));
    case Op::sortColumn: return sortedByColumn(table, columnOf(table, step));
    case Op::dedupeColumn: return distinctByColumn(table, columnOf(table, step));
    case Op::headRows: return table.first(1 + std::clamp<qsizetype>(step.number, 0, table.size() - 1));
    case Op::snakeHeaders: return withTidyHeaders(table);
    case Op::filterRows: return filtered(table, Regex(step.value));
    case Op::transpose: return transposed(table);
    case Op::sku: return withSkus(table, step.number);
    case Op::sortRows: return sortedByFirstCell(table);
    case Op::handles:
        return withNewColumn(table, u"Handle"_s, [&](qsizetype row) { return Unicode::slug(table[row][0]); });
    case Op::reverseRows: return reversed(table);
    case Op::blankCols: return withoutBlankColumns(table);
    default: return {};
    }
}

} // namespace parvalo
