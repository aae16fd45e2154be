#include "processors/text/TableFiles.h"

#include "files/FreeNames.h"
#include "files/NameLength.h"
#include "model/OpCases.h"
#include "model/Recipe.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Path.h"
#include "platform/sqlite/Database.h"
#include "processors/text/Canonical.h"
#include "processors/text/CsvRows.h"
#include "processors/text/Scanning.h"
#include "processors/text/TextTools.h"

#include <QScopeGuard>
#include <QSet>

namespace parvalo::Engine {
namespace {

/// Writes the pieces of one table, each under the header and named after the input.
class PieceWriter {
public:
    PieceWriter(const QString& file, QString folder, QStringList header)
        : m_base(Path::stem(file))
        , m_folder(std::move(folder))
        , m_header(std::move(header))
    {
    }

    void write(const QString& label, Table rows)
    {
        checkCancellation();
        rows.prepend(m_header);
        start(label, csvFile(rows).toUtf8());
    }

    /// Makes the piece with the header and these bytes after it, and returns where it is.
    QString start(const QString& label, const QByteArray& rows = {})
    {
        // A long input's name is shortened rather than the piece's label, which tells the pieces apart.
        const QString ending = u"-%1.csv"_s.arg(label);
        const QString path = m_names.next(m_folder, fittingStem(m_base, ending, clashRoom) + ending);
        Files::write(path, rows.isEmpty() ? csvFile({m_header}).toUtf8() : rows);
        return path;
    }

private:
    QString m_base;
    QString m_folder;
    QStringList m_header;
    FreeNames m_names;
};

using NextRow = std::function<std::optional<QStringList>()>;

/// The data rows by their cell in the column, each value's piece made where it first occurs. Rows are written as
/// they come, gathered in memory only until those waiting for all pieces together make a few megabytes, so that
/// memory follows that and not the file.
void splitByColumn(const NextRow& next, qsizetype column, PieceWriter writer)
{
    constexpr qsizetype maximumGroups = 1000;
    constexpr qsizetype longestSlug = 60;
    constexpr qsizetype mostBytesWaiting = 8 << 20;
    struct Piece {
        QString path;
        QByteArray waiting;
    };
    QList<Piece> pieces;
    QHash<Canonical, qsizetype> indexes;
    qsizetype waiting = 0;
    const auto writeWaiting = [&] {
        for (Piece& piece : pieces) {
            checkCancellation();
            if (piece.waiting.isEmpty())
                continue;
            OpenFile file = OpenFile::forAppending(piece.path);
            file.write(std::exchange(piece.waiting, {}));
            file.close();
        }
        waiting = 0;
    };
    // Pieces are whole or none is left, as when each was written at once.
    auto removeAll = qScopeGuard([&] {
        for (const Piece& piece : pieces)
            Files::remove(piece.path);
    });
    while (const std::optional<QStringList> row = next()) {
        const QString cell = row->value(column);
        const Canonical value(cell);
        if (!indexes.contains(value)) {
            if (pieces.size() == maximumGroups)
                throw Problem(u"That column has more than 1,000 different values."_s);
            const QString slug = Unicode::slug(cell);
            indexes.insert(value, pieces.size());
            pieces.append({writer.start(slug.isEmpty() ? u"blank"_s : Unicode::prefix(slug, longestSlug))});
        }
        const QByteArray line = csvFile({*row}).toUtf8();
        pieces[indexes.value(value)].waiting.append(line);
        if ((waiting += line.size()) > mostBytesWaiting)
            writeWaiting();
    }
    writeWaiting();
    removeAll.dismiss();
}

using NextRow = std::function<std::optional<QStringList>()>;

/// Pieces of so many rows, of those that `next` hands out until it has no more.
void splitEvery(const NextRow& next, qsizetype count, PieceWriter writer)
{
    constexpr int digits = 3;
    qsizetype number = 0;
    Table piece;
    const auto write = [&] { writer.write(Numbers::padded(++number, digits), std::exchange(piece, {})); };
    while (std::optional<QStringList> row = next()) {
        piece.append(*std::move(row));
        if (piece.size() == count)
            write();
    }
    if (!piece.isEmpty())
        write();
}

Problem noRows()
{
    return Problem(u"This CSV has no rows under its header."_s);
}

/// Without changes to make first, a file of any size is split as it is read: memory follows one piece, or what
/// waits to be written.
void splitFile(const Step& output, const QString& file, const QString& folder)
{
    TextTools::CsvRows rows(file);
    const std::optional<QStringList> header = rows.next();
    std::optional<QStringList> first = rows.next();
    if (!first)
        throw noRows();
    const NextRow next = [&] { return first ? std::exchange(first, std::nullopt) : rows.next(); };
    if (output.op == Op::splitColumn)
        splitByColumn(next, TextTools::existingColumn({*header}, output.number), {file, folder, *header});
    else
        splitEvery(next, output.number, {file, folder, *header});
}

/// The data rows, after the header.
NextRow dataRows(const Table& rows)
{
    return [&rows, index = qsizetype(0)]() mutable -> std::optional<QStringList> {
        return ++index < rows.size() ? std::optional(rows[index]) : std::nullopt;
    };
}

Table changedRows(const Recipe& recipe, const QString& file)
{
    const Recipe changes = recipe.withoutOutputs();
    const QString text = Files::readText(file);
    return TextTools::parse(changes.pipeline.isEmpty() ? text : TextTools::transform(text, changes));
}

/// Blank and repeated names are told apart by their position. SQL ignores letter case.
QStringList columnDefinitions(const QStringList& header)
{
    QStringList definitions;
    QSet<Canonical> taken;
    for (const QString& cell : header) {
        const QString suffix = u"_%1"_s.arg(definitions.size() + 1);
        QString name = TextTools::isBlank(cell) ? u"column"_s + suffix : cell;
        while (taken.contains(Canonical(Unicode::lower(name))))
            name.append(suffix);
        taken.insert(Canonical(Unicode::lower(name)));
        definitions.append(Database::quoted(name) + u" TEXT"_s);
    }
    return definitions;
}

/// The row with as many cells as the header. Only empty cells may be dropped for that.
QStringList fittedRow(const Table& rows, qsizetype index)
{
    QStringList row = rows[index];
    const qsizetype width = rows.front().size();
    if (row.size() == width)
        return row;
    if (!std::ranges::all_of(row.mid(width), &QString::isEmpty))
        throw TextTools::wrongFieldCount(rows, index);
    row.resize(width);
    return row;
}

/// The input's stem, shortened so that even the journal that is written beside the database while it's made, and a
/// number for a clash, fit in a name.
QString databaseStem(const QString& file)
{
    return fittingStem(Path::stem(file), u".sqlite-journal", clashRoom);
}

} // namespace

void splitTable(const Recipe& recipe, const QString& file, const QString& folder)
{
    const Step& output = *recipe.outputStep();
    const bool splits = output.op == Op::splitRows || output.op == Op::splitColumn;
    if (splits && recipe.withoutOutputs().pipeline.isEmpty())
        return splitFile(output, file, folder);
    const Table rows = changedRows(recipe, file);
    if (rows.size() < 2)
        throw noRows();
    if (output.op == Op::splitColumn)
        splitByColumn(dataRows(rows), TextTools::existingColumn(rows, output.number), {file, folder, rows.front()});
    else if (output.op == Op::splitRows)
        splitEvery(dataRows(rows), output.number, {file, folder, rows.front()});
    else
        sqlite(rows, free(folder, databaseStem(file) + u".sqlite"_s));
}

void combine(const QStringList& files, const QString& folder)
{
    Table combined;
    for (const QString& file : files) {
        Table rows = TextTools::parse(Files::readText(file));
        if (!rows.isEmpty() && !combined.isEmpty()) {
            if (!std::ranges::equal(rows.takeFirst(), combined.front(), Unicode::equal))
                throw Problem(u"“%1” has different columns from the first file."_s.arg(Path::name(file)));
        }
        combined.append(std::move(rows));
    }
    if (combined.size() < 2)
        throw Problem(u"These CSVs have no rows."_s);
    Files::write(Path::join(folder, u"Combined.csv"_s), csvFile(combined).toUtf8());
}

void sqlite(const Table& rows, const QString& path)
{
    auto database = Database::open(path);
    if (!database)
        throw Problem(u"Can’t create the database."_s);
    const QString columns = columnDefinitions(rows.front()).join(u", ");
    if (!database->execute(u"CREATE TABLE data (%1)"_s.arg(columns)) || !database->execute(u"BEGIN"_s))
        throw Problem(u"Can’t create the table."_s);

    const QString placeholders = QStringList(rows.front().size(), u"?"_s).join(u',');
    auto insert = database->prepare(u"INSERT INTO data VALUES (%1)"_s.arg(placeholders));
    if (!insert)
        throw Problem(u"Can’t prepare the rows."_s);
    const Problem unwritten(u"Can’t write a row."_s);
    for (qsizetype index = 1; index < rows.size(); ++index) {
        checkCancellation();
        if (!insert->run(fittedRow(rows, index)))
            throw unwritten;
    }
    if (!database->execute(u"COMMIT"_s))
        throw unwritten;
}

} // namespace parvalo::Engine
