/*
 * Runs a CSV workflow: the text is parsed into one table, which each step takes and replaces, and
 * what is left at the end is written as CSV. A step that writes another format returns its text at
 * once, so the table steps after it don't run. JSON is the exception, because its text goes on
 * through Engine::postprocess and the later steps run on it as text. The check for a rectangular
 * table is repeated before each step that needs one, since an earlier step may have changed the
 * rows.
 */
#include "model/OpCases.h"
#include "model/Recipe.h"
#include "platform/base/Cancellation.h"
#include "processors/text/Canonical.h"
#include "processors/text/StepExpression.h"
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

// Just cells that get shorter are written again. The view points into the cell, so toString() has
// to copy it before the assignment replaces the cell's own text.
Table trimmedCells(Table rows)
{
    for (QStringList& row : rows) {
        for (QString& cell : row) {
            if (const QStringView inner = trimmed(cell); inner.size() < cell.size())
                cell = inner.toString();
        }
    }
    return rows;
}

// A row of blank cells counts as empty, and so does a row with no cells at all, for which all_of
// is true.
bool isEmptyRow(const QStringList& row)
{
    return std::ranges::all_of(row, [](const QString& cell) { return trimmed(cell).isEmpty(); });
}

Table withoutEmptyRows(Table rows)
{
    rows.removeIf(isEmptyRow);
    return rows;
}

Table withoutDuplicateRows(const Table& rows)
{
    // The first row is the header and stays out of the comparison, so a data row equal to it is
    // kept. Rows are compared by their composed form. The test for an empty table comes first
    // because first(1) and sliced(1) need a row.
    return rows.isEmpty() ? rows : rows.first(1) + distinctBy(rows.sliced(1), composed);
}

// The operations that run only on a table whose rows all have the header's length. Trimming cells,
// dropping empty rows, dropping duplicates and writing JSON aren't listed, so they also run on
// ragged rows. A new table operation that finds cells by column belongs here.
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
    // An empty table fails, which also keeps front() from being called without a row. With a
    // header of 3 cells, one row of 2 or 4 cells is enough to fail.
    return !rows.isEmpty() && std::ranges::all_of(rows, fitsHeader);
}

/// The table after a step that changes it, in the order of the cases. Renaming, splitting, combining and the
/// database are the engine's work, and are passed over here.
Table changed(Table rows, const Step& step)
{
    switch (step.op) {
    case Op::fields: return trimmedCells(std::move(rows));
    case Op::blankRows: return withoutEmptyRows(std::move(rows));
    case Op::distinct: return withoutDuplicateRows(rows);
    case Op::transpose: return Tables::transposed(rows);
    case Op::sku: return Tables::withSkus(rows, step.number);
    case Op::sortRows: return Tables::sortedByFirstCell(rows);
    case Op::handles: return Tables::withHandles(rows);
    case Op::reverseRows: return Tables::reversed(std::move(rows));
    case Op::blankCols: return Tables::withoutBlankColumns(rows);
    case Op::column: return Tables::onlyColumn(rows, step);
    case Op::dropColumn: return Tables::withoutColumn(std::move(rows), step);
    case Op::sortColumn: return Tables::sortedByColumn(rows, step);
    case Op::dedupeColumn: return Tables::distinctByColumn(rows, step);
    case Op::headRows: return Tables::firstRows(rows, step.number);
    case Op::snakeHeaders: return Tables::withTidyHeaders(std::move(rows));
    case Op::filterRows: return Tables::filtered(rows, expression(step));
    case Op::rowNumbers: return Tables::numbered(std::move(rows));
    case Op::fillDown: return Tables::filledDown(std::move(rows));
    case Op::countBy: return Tables::countedBy(rows, step.number);
    default: return rows;
    }
}

/// The text of a step that writes the table in another format, which ends the workflow.
std::optional<QString> written(const Table& rows, const Step& step)
{
    switch (step.op) {
    case Op::tsv: return Tables::tsv(rows);
    case Op::markdown: return Tables::markdown(rows);
    case Op::htmlTable: return Tables::html(rows);
    case Op::csvYAML: return Tables::yamlOfRows(rows);
    // No value means that the step doesn't write a format, and csv() then hands it to changed().
    default: return {};
    }
}

} // namespace

QString csv(const QString& text, const Recipe& recipe)
{
    Table rows = parse(text);
    if (rows.isEmpty())
        throw Problem(u"Empty CSV."_s);
    for (const Step& step : recipe.pipeline) {
        checkCancellation();
        // This comes before the rectangle check and written(), neither of which handles JSON. The
        // text is no longer a table, so the steps that remain are run as text steps.
        if (step.op == Op::json)
            return Engine::postprocess(jsonOfRows(rows), recipe);
        if (needsRectangle(step.op) && !isRectangular(rows))
            throw Problem(u"This step needs a rectangular table with a header row."_s);
        // An empty string is still a value here, so the test is whether the step writes a format
        // and not whether it wrote anything.
        if (auto output = written(rows, step))
            return *std::move(output);
        rows = changed(std::move(rows), step);
    }
    return csvText(rows);
}

} // namespace parvalo::TextTools
