/*
 * Lays out text on a limited number of lines, cuts what doesn't fit and colours the given spans.
 * setValue() stores the text and the spans, and refit() applies them for the current width, again
 * after each resize. fitted() does the measuring without changing the widget, so heightForWidth()
 * can ask it about other widths.
 */
#include "ui/utilities/ResultText.h"

#include "ui/kit/Theme.h"

#include <QTextLayout>
#include <QtMath>

namespace parvalo {
namespace {

/// More than fits on a line of any utility.
constexpr qsizetype longestLine = 400;
/// Puts the text on the baseline of a label beside it.
constexpr int topMargin = 1;

/// Each position stays where it was, for the spans.
QString withLineSeparators(QString text)
{
    // Has to run before the loop, which would turn "\r\n" into two line breaks. The space keeps
    // the length: "a\r\nb" still has 4 characters, with "b" at 3.
    text.replace(u"\r\n"_s, u" \n"_s);
    for (const char16_t lineBreak : {u'\n', u'\r', u'\u2029'})
        text.replace(lineBreak, QChar::LineSeparator);
    return text;
}

} // namespace

ResultText::ResultText(Font font, int mostLines, Qt::TextElideMode elide)
    : TextEditor({})
    , m_mostLines(mostLines)
    , m_elide(elide)
{
    fitting()->styled(font)->wide();
    setViewportMargins(0, topMargin, 0, 0);
    // The selections hold finished colours rather than inks, so another theme needs them built
    // anew.
    Theme::observe(this, [this] { refit(); });
}

ResultText* ResultText::setValue(const QString& text, const QList<Span>& spans)
{
    // Keeps one line's worth more than is shown, so that fitted() can still tell that something
    // was cut. With 3 lines that is 1600 characters.
    m_value = withLineSeparators(text.left((m_mostLines + 1) * longestLine));
    m_spans = spans;
    setAccessibleName(text.left(longestLine));
    refit();
    updateGeometry();
    return this;
}

ResultText* ResultText::breakingAnywhere()
{
    setWordWrapMode(QTextOption::WrapAnywhere);
    return this;
}

QSize ResultText::sizeHint() const
{
    return minimumSizeHint();
}

int ResultText::heightForWidth(int width) const
{
    return fitted(width).height;
}

void ResultText::resizeEvent(QResizeEvent* event)
{
    TextEditor::resizeEvent(event);
    refit();
}

ResultText::Fit ResultText::fitted(int width) const
{
    QTextLayout layout(m_value, font());
    // Takes over the widget's wrap mode, including that of breakingAnywhere(), so that the lines
    // measured here match those on screen.
    layout.setTextOption(document()->defaultTextOption());
    layout.beginLayout();
    QTextLine last;
    double height = topMargin;
    while (layout.lineCount() < m_mostLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        height += line.height();
        last = line;
    }
    // Asks for one more line only to learn whether text is left. Its height isn't added.
    const bool isCut = layout.createLine().isValid();
    layout.endLayout();
    if (!isCut)
        return {m_value, qCeil(height)};

    const QFontMetricsF metrics(font());
    const QString rest = m_value.mid(last.textStart()).replace(QChar::LineSeparator, u' ');
    // The added ellipsis matters when the rest is short: "ab" and "cd" on separate lines become
    // "ab cd", which may fit the last line and would otherwise show no sign of a cut. In the other
    // mode the last line keeps the end of the text, so the gap falls before it.
    const QString ending = m_elide == Qt::ElideRight ? metrics.elidedText(rest + u'…', Qt::ElideRight, width - 1)
                                                     : metrics.elidedText(rest, Qt::ElideLeft, width - 1);
    return {m_value.first(last.textStart()) + ending, qCeil(height)};
}

void ResultText::refit()
{
    const QString visible = fitted(width()).text;
    setText(visible);
    QList<QTextEdit::ExtraSelection> selections;
    for (const Span& span : std::as_const(m_spans)) {
        // Relies on spans sorted by start, since the first one past the visible text ends the
        // loop. A span that crosses the cut is shortened below.
        if (span.start >= visible.size())
            break;
        QTextEdit::ExtraSelection selection{QTextCursor(document()), {}};
        selection.cursor.setPosition(int(span.start));
        selection.cursor.setPosition(int(std::min(span.start + span.length, visible.size())), QTextCursor::KeepAnchor);
        selection.format.setForeground(span.ink.color());
        if (!span.background.isClear())
            selection.format.setBackground(span.background.color());
        selections.append(selection);
    }
    setExtraSelections(selections);
}

} // namespace parvalo
