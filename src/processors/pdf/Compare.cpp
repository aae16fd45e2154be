/*
 * Reduces two PDFs to plain lines, diffs those and writes the lines that differ as a text report.
 * Layout, pictures and page breaks play no part, since the lines of all pages run together before
 * the diff. A document without text stops the comparison before anything is written.
 */
#include "processors/pdf/Compare.h"

#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "processors/text/LineDiff.h"

namespace parvalo::Engine {
namespace {

/// Without indentation and blank lines, which don't count as differences.
QString comparedText(const Pdf::Document& document)
{
    QStringList lines;
    for (const Pdf::Page& page : document.pages()) {
        for (const QString& line : LiveTools::lines(page.text()))
            lines.append(Unicode::trimSpaces(line));
    }
    // Trimming comes first, so lines of nothing but spaces are empty by now. A null QString equals
    // an empty one, so this removes both.
    lines.removeAll(QString());
    if (lines.isEmpty())
        throw Problem(u"Both PDFs need selectable text. Use Searchable PDF on scans first."_s);
    return lines.join(u'\n');
}

QString nameOf(const Pdf::Document& document)
{
    return document.path().isEmpty() ? u"PDF"_s : Path::name(document.path());
}

} // namespace

void compare(const QList<Pdf::Document>& documents, const QString& folder)
{
    using LiveTools::DiffRow;
    if (documents.size() != 2)
        throw Problem(u"Choose exactly two PDFs to compare."_s);
    QList<DiffRow> rows = LiveTools::diff(comparedText(documents[0]), comparedText(documents[1]));
    // From here on the rows hold differences only, which the counts and the test for equal text
    // below rely on.
    rows.removeIf([](const DiffRow& row) { return row.mark == DiffRow::unchanged; });
    const qsizetype removed = std::ranges::count(rows, DiffRow::removed, &DiffRow::mark);

    QString report = u"Comparing %1 with %2\n"_s.arg(nameOf(documents[0]), nameOf(documents[1]));
    // What isn't removed counts as added: 5 rows with 2 removed give 3 lines only in the second.
    report += u"%1 lines only in the first, %2 lines only in the second.\n\n"_s.arg(removed).arg(rows.size() - removed);
    if (rows.isEmpty())
        report += u"The text is the same.\n";
    for (const DiffRow& row : rows)
        report += u"%1 %2\n"_s.arg(row.mark, row.line);
    Files::replace(Path::join(folder, u"Comparison.txt"_s), report.toUtf8());
}

} // namespace parvalo::Engine
