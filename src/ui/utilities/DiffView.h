#pragma once

#include "processors/text/LineDiff.h"
#include "ui/kit/TextEditor.h"

namespace parvalo {

/// The rows of a line difference, tinted by their marks. The text can be selected across rows.
class DiffView : public TextEditor {
public:
    DiffView();
    /// Rewrites only the rows that differ from those it has, so it stays where it was scrolled to.
    void setRows(const QList<LiveTools::DiffRow>& rows);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillRows(QChar mark, Ink ink);

    QList<LiveTools::DiffRow> m_rows;
};

} // namespace parvalo
