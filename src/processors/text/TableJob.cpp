#include "model/Recipe.h"
#include "platform/base/Cancellation.h"
#include "processors/text/Canonical.h"
#include "processors/text/TableChanges.h"
#include "processors/text/TableFormats.h"
#include "processors/text/TextInput.h"
#include "processors/text/TextTools.h"

namespace parvalo::TextTools {
namespace {

QStringView trimmed(QStringView cell)
{
    return Unicode::trimmedView(cell, Unicode::isWhiteSpace);
}

void trimCells(Table& rows)
{
    for (QStringList& row : rows) {
        for (QString& cell : row) {
            if (const QStringView inner = trimmed(cell); inner.size() < cell.size())
                cell = inner.toString();
        }
    }
}

bool isEmptyRow(const QStringList& row)
{
    return std::ranges::all_of(row, [](const QString& cell) { return trimmed(cell).isEmpty(); });
}

void removeDuplicateRows(Table& rows)
{
    if (!rows.isEmpty())
        rows = rows.first(1) + distinctBy(rows.sliced(1), composed);
}

bool needsRectangle(Op op)
{
    return op.isAny({Op::transpose,  Op::tsv,          Op::sku,       Op::sortRows,     Op::handles,
                     Op::markdown,   Op::reverseRows,  Op::blankCols, Op::column,       Op::dropColumn,
                     Op::sortColumn, Op::dedupeColumn, Op::headRows,  Op::snakeHeaders, Op::filterRows,
                     Op::rowNumbers, Op::fillDown,     Op::htmlTable, Op::csvYAML,      Op::countBy});
}

bool isRectangular(const Table& rows)
{
    const auto fitsHeader = [&](const QStringList& row) { return row.size() == rows.front().size(); };
    return !rows.isEmpty() && std::ranges::all_of(rows, fitsHeader);
}

/// Renaming, splitting, combining and the database are the engine's work, and are passed over here.
void change(Table& rows, const Step& step)
{
    if (step.op == Op::fields)
        trimCells(rows);
    else if (step.op == Op::blankRows)
        rows.removeIf(isEmptyRow);
    else if (step.op == Op::distinct)
        removeDuplicateRows(rows);
    else if (auto extended = TextExtras::tableChange(rows, step))
        rows = *std::move(extended);
    else if (auto changed = table(rows, step))
        rows = *std::move(changed);
}

} // namespace

QString csv(const QString& text, const Recipe& recipe)
{
    Table rows = parse(text);
    if (rows.isEmpty())
        throw Problem(u"Empty CSV."_s);
    for (const Step& step : recipe.pipeline) {
        checkCancellation();
        if (step.op == Op::json)
            return Engine::postprocess(jsonOfRows(rows), recipe);
        if (needsRectangle(step.op) && !isRectangular(rows))
            throw Problem(u"This step needs a rectangular table with a header row."_s);
        if (auto output = TextExtras::tableOutput(rows, step))
            return *std::move(output);
        change(rows, step);
    }
    return csvText(rows);
}

} // namespace parvalo::TextTools
