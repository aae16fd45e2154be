#include "ui/utilities/DiffView.h"

#include <QPainter>
#include <QTextBlock>

namespace parvalo {
namespace {

using LiveTools::DiffRow;

constexpr qsizetype longestLineShown = 5000;
constexpr int sideMargin = 8;

QString written(const DiffRow& row)
{
    return QString(row.mark) + u' '
           + (row.line.size() > longestLineShown ? row.line.first(longestLineShown) + u'…' : row.line);
}

} // namespace

DiffView::DiffView()
    : TextEditor(u"Differences"_s)
    , m_rows{DiffRow{}} // A document always has one block.
{
    readOnly()->styled(Font::callout.mono());
    setUndoRedoEnabled(false);
    setViewportMargins({}); // The tints reach from edge to edge.
    document()->setDocumentMargin(sideMargin);
}

void DiffView::setRows(const QList<DiffRow>& rows)
{
    // At least one row is always rewritten, which keeps the line breaks around it as they are.
    const qsizetype mostKept = std::min(rows.size(), m_rows.size()) - 1;
    const auto keptAtStart = std::mismatch(rows.begin(), rows.begin() + mostKept, m_rows.cbegin()).first - rows.begin();
    const auto keptAtEnd =
        std::mismatch(rows.rbegin(), rows.rbegin() + mostKept - keptAtStart, m_rows.crbegin()).first - rows.rbegin();
    QStringList lines;
    for (qsizetype index = keptAtStart; index < rows.size() - keptAtEnd; ++index)
        lines.append(written(rows[index]));

    QTextCursor cursor(document()->findBlockByNumber(int(keptAtStart)));
    const QTextBlock last = document()->findBlockByNumber(int(m_rows.size() - keptAtEnd - 1));
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    // Qt also starts a block at these two.
    cursor.insertText(lines.join(u'\n')
                          .replace(u'\uFDD0', QChar::ReplacementCharacter)
                          .replace(u'\uFDD1', QChar::ReplacementCharacter));
    m_rows = rows;
}

void DiffView::paintEvent(QPaintEvent* event)
{
    fillRows(DiffRow::inserted, {Tint::green, 0.18});
    fillRows(DiffRow::removed, {Tint::orange, 0.18});
    TextEditor::paintEvent(event);
    // A veil dims the unchanged rows. Giving each its own format would lay all of them out.
    fillRows(DiffRow::unchanged, {Ink::panel, 0.4});
}

void DiffView::fillRows(QChar mark, Ink ink)
{
    QPainter painter(viewport());
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const double top = blockBoundingGeometry(block).translated(contentOffset()).top();
        if (top > viewport()->height())
            break;
        if (m_rows[block.blockNumber()].mark == mark)
            painter.fillRect(QRectF(0, top, viewport()->width(), block.layout()->boundingRect().height()), ink.color());
    }
}

} // namespace parvalo
