/*
 * Holds a text and shows it in an editor, or shows only its start when the text is too large to
 * edit. m_text is what callers get, and the editor is a view of it that may differ in line breaks
 * or length. Typing, pasting and clearing update m_text first and then call m_onEdit once. The
 * editor's read-only state marks an oversized text, and paste() and the key handling go by it.
 */
#include "ui/utilities/InputBox.h"

#include "platform/base/Numbers.h"
#include "ui/kit/Button.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Label.h"
#include "ui/kit/Labels.h"
#include "ui/kit/TextEditor.h"

#include <QMimeData>

namespace parvalo {
namespace {

constexpr qsizetype longestEditableText = 1'500'000;
constexpr qsizetype longestEditableLine = 70'000;
constexpr qsizetype shownOfOversized = 2000;

// Either limit is enough, and a text exactly at a limit can still be edited. 100,000 characters in
// short lines pass, but 70,001 without a line break don't.
bool isOversized(QStringView text)
{
    if (text.size() > longestEditableText)
        return true;
    for (const QStringView line : text.tokenize(u'\n')) {
        if (line.size() > longestEditableLine)
            return true;
    }
    return false;
}

} // namespace

class InputBox::Editor : public TextEditor {
public:
    Editor(const QString& name, InputBox* box)
        : TextEditor(name)
        , m_box(box)
    {
    }

protected:
    void insertFromMimeData(const QMimeData* source) override { m_box->paste(source->text()); }

    // A read-only editor ignores these keys by itself. Here they still replace or clear an
    // oversized text as a whole.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (isReadOnly() && event->matches(QKeySequence::Paste))
            m_box->paste(Clipboard::text());
        else if (isReadOnly() && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete))
            m_box->replaceAll({});
        else
            TextEditor::keyPressEvent(event);
    }

private:
    InputBox* m_box;
};

InputBox::InputBox(const QString& name, const QString& text, Shape shape, Action onEdit)
    : m_editor(new Editor(name, this))
    , m_sizeNote(Ui::note({}, Font::caption)->lines(1))
    , m_onEdit(std::move(onEdit))
{
    // While paste() inserts, the editor's version of the text must not overwrite the exact one,
    // nor m_onEdit run twice.
    m_editor->styled(shape.font)->onEdit([this](const QString& edited) {
        if (m_isPasting)
            return;
        m_text = edited;
        m_onEdit();
    });
    m_oversized = Row{m_sizeNote, Stretch{}, Ui::button(Labels::clear, [this] { replaceAll({}); })->small()}.box();
    surface({Ink::panel, shape.radius})->set(Column{m_editor, m_oversized}.spacing(4).padding(shape.padding));
    // The shape's height is that of the content: 110 with a padding of 6 makes a box of 122.
    fixedHeight(shape.height + 2 * shape.padding);
    // Needs the size note and its row, so it comes after both are made.
    setText(text);
}

void InputBox::setText(const QString& text)
{
    m_text = text;
    const bool oversized = isOversized(text);
    m_editor->setText(oversized ? text.left(shownOfOversized) : text)->ink(oversized ? Ink::secondary : Ink::primary);
    // Without interaction the editor counts as read-only, which is the state that the other
    // methods test.
    m_editor->setTextInteractionFlags(oversized ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
    m_editor->moveCursor(oversized ? QTextCursor::Start : QTextCursor::End);
    m_oversized->shown(oversized);
    if (oversized)
        m_sizeNote->setText(
            u"%1, too long to edit here. All of it is used."_s.arg(Numbers::byteCount(text.toUtf8().size())));
}

InputBox* InputBox::placeholder(const QString& text)
{
    m_editor->placeholder(text);
    return this;
}

void InputBox::paste(const QString& pasted)
{
    if (pasted.isEmpty())
        return;
    // The editor holds only the start of an oversized text, so its cursor says nothing about a
    // place in the whole.
    if (m_editor->isReadOnly())
        return replaceAll(pasted);
    const QTextCursor cursor = m_editor->textCursor();
    // The raw text has one character for each cursor position, and the separator is swapped one
    // for one, so the selection's positions fit the string. Pasting X over positions 1 to 3 of
    // abcd gives aXd.
    QString whole = m_editor->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    whole.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), pasted);
    // Checked before the editor gets the text, since laying it out is what takes so long.
    if (isOversized(whole))
        return replaceAll(whole);

    m_isPasting = true;
    m_editor->insertPlainText(pasted);
    m_editor->ensureCursorVisible();
    m_isPasting = false;
    m_text = whole;
    m_onEdit();
}

void InputBox::replaceAll(const QString& text)
{
    setText(text);
    m_editor->setFocus();
    m_onEdit();
}

} // namespace parvalo
