#pragma once

#include "ui/kit/TextEditor.h"

namespace parvalo {

/// Text that can be selected, on a limited number of lines, with parts in other inks. It is cheap however long it is.
class ResultText : public TextEditor {
public:
    struct Span {
        qsizetype start;
        qsizetype length;
        Ink ink;
        Ink background;
    };

    /// What doesn't fit goes from the end, or else from the middle.
    ResultText(Font font, int mostLines, Qt::TextElideMode elide = Qt::ElideRight);
    ResultText* setValue(const QString& text, const QList<Span>& spans = {});
    /// For text that has no words.
    ResultText* breakingAnywhere();

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Fit {
        QString text;
        int height;
    };

    Fit fitted(int width) const;
    void refit();

    int m_mostLines;
    Qt::TextElideMode m_elide;
    QString m_value;
    QList<Span> m_spans;
};

} // namespace parvalo
