/*
 * A plain text editor that keeps the exact text in m_text, beside Qt's document. Edits travel from
 * the document through textChanged into m_text and on to the callback. setText() goes the other
 * way, and raises m_setting so that its own changes aren't taken for edits. After fitting() the
 * widget acts as a label, whose size is worked out from m_text and not from the document on
 * screen.
 */
#include "ui/kit/TextEditor.h"

#include "ui/kit/DropTarget.h"
#include "ui/kit/Theme.h"

#include <QMimeData>
#include <QtMath>

namespace parvalo {
namespace {

/// The bar lies over the editor, and mustn't cover the ends of its lines.
constexpr int scrollBarRoom = 9;

/// To wrap at words, Qt looks for a word's end again for every line that it fills: minutes for 2 MB of Base64.
bool hasEndlessWord(QStringView text)
{
    constexpr qsizetype longestWord = 5000;
    qsizetype length = 0;
    // Only a space or a line feed ends a run, so a tab counts as part of the word. A run of 5000
    // still passes, and the search stops at the 5001st unit.
    return std::ranges::any_of(text, [&](QChar unit) {
        length = unit == u' ' || unit == u'\n' ? 0 : length + 1;
        return length > longestWord;
    });
}

} // namespace

TextEditor::TextEditor(const QString& name, TextAction onEdit)
    : m_onEdit(std::move(onEdit))
{
    Ui::setName(this, name);
    setFrameShape(NoFrame);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, 0, scrollBarRoom, 0);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(2);
    applyInk();
    // The palette holds finished colours, so it has to be filled again after each switch.
    Theme::observe(this, [this] { applyInk(); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_setting || isReadOnly())
            return;
        // toPlainText() would turn no-break spaces into spaces.
        const QString edited = document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
        // Qt also emits textChanged when only formatting changes, hence the comparison. The new
        // text is stored before the callback runs, so text() is already up to date inside it.
        if (std::exchange(m_text, edited) != edited && m_onEdit)
            m_onEdit(edited);
    });
}

QString TextEditor::text() const
{
    return m_text;
}

TextEditor* TextEditor::setText(const QString& text)
{
    // Setting the document again would lose the cursor and the undo history.
    if (text == m_text)
        return this;
    // Kept as given, since the document turns every kind of line break into a paragraph. A "\r\n"
    // thus survives in text() until the first edit.
    m_text = text;
    m_setting = true;
    // Emptied before the wrap mode changes, or the old text would be laid out once more in the new
    // mode. With a huge word in it, that is the slow case.
    clear();
    setWordWrapMode(hasEndlessWord(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(text);
    m_setting = false;
    updateGeometry();
    return this;
}

TextEditor* TextEditor::onEdit(TextAction action)
{
    m_onEdit = std::move(action);
    return this;
}

TextEditor* TextEditor::placeholder(const QString& text)
{
    setPlaceholderText(text);
    return this;
}

TextEditor* TextEditor::styled(Font font)
{
    setFont(font);
    updateGeometry();
    return this;
}

TextEditor* TextEditor::ink(Ink ink)
{
    m_ink = ink;
    applyInk();
    return this;
}

void TextEditor::applyInk()
{
    // Text is set for the active and inactive groups only, so a disabled editor keeps the
    // application's disabled colour.
    QPalette inked;
    inked.setColor(QPalette::Active, QPalette::Text, m_ink.color());
    inked.setColor(QPalette::Inactive, QPalette::Text, m_ink.color());
    inked.setColor(QPalette::PlaceholderText, Ink(Ink::tertiary).color());
    inked.setColor(QPalette::Base, Qt::transparent);
    setPalette(inked);
}

TextEditor* TextEditor::readOnly()
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return this;
}

TextEditor* TextEditor::fitting()
{
    m_fitting = true;
    // Focus by click is enough to select and copy, and keeps the label out of the Tab order.
    readOnly()->setFocusPolicy(Qt::ClickFocus);
    document()->setDocumentMargin(0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins({});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return this;
}

QSize TextEditor::sizeHint() const
{
    constexpr qsizetype mostMeasured = 2000;
    if (!m_fitting)
        return {240, 90};
    // Measuring the start bounds the cost for a long text. The height for a given width comes from
    // heightForWidth() in any case.
    return (QFontMetricsF(font()).size(0, m_text.left(mostMeasured)) + QSizeF(4, 2)).toSize();
}

QSize TextEditor::minimumSizeHint() const
{
    return {40, fontMetrics().height()};
}

int TextEditor::heightForWidth(int width) const
{
    // The editor's own document can't be asked, because the layout of a QPlainTextEdit counts its
    // height in lines, not pixels. The copy needs the same font and wrap mode to break lines in
    // the same places. A height of 33.2 gives 34 + 2 = 36.
    QTextDocument measured;
    measured.setDefaultFont(font());
    measured.setDefaultTextOption(document()->defaultTextOption());
    measured.setDocumentMargin(0);
    measured.setPlainText(m_text);
    measured.setTextWidth(width);
    return qCeil(measured.size().height()) + 2;
}

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    // Qt would put U+2028 there, which looks like a line feed but is hashed, encoded and matched as something else.
    if (!event->matches(QKeySequence::InsertLineSeparator) || isReadOnly())
        return QPlainTextEdit::keyPressEvent(event);
    // Goes in like typed text, so textChanged reports it to the callback.
    insertPlainText(u"\n"_s);
    ensureCursorVisible();
}

QMimeData* TextEditor::createMimeDataFromSelection() const
{
    // Qt's own copy turns no-break spaces into spaces.
    auto* selection = new QMimeData;
    // selectedText() separates paragraphs with U+2029, which other programs wouldn't take for a
    // line feed. The caller owns the returned object.
    selection->setText(
        textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
    return selection;
}

void TextEditor::insertFromMimeData(const QMimeData* source)
{
    // Has to come before the insertion, which lays the text out. Pasting never switches back to
    // wrapping at words; the next setText() with a different text decides anew.
    if (hasEndlessWord(source->text()))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}

void TextEditor::dragEnterEvent(QDragEnterEvent* event)
{
    // Files are offered to the drop target first, and the editor sees the drag only if that
    // declines.
    if (!DropTarget::passOnFiles(event))
        QPlainTextEdit::dragEnterEvent(event);
}

TextEditor* Ui::textEditor(const QString& name, TextAction onEdit)
{
    return new TextEditor(name, std::move(onEdit));
}

TextEditor* Ui::selectable(const QString& text, Font font, Ink ink)
{
    return textEditor({})->fitting()->styled(font)->ink(ink)->setText(text);
}

} // namespace parvalo
