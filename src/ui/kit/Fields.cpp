/*
 * Takes one line of text through QLineEdit and tells the owner what changed. Changes arrive at the
 * textChanged handler, which keeps the text verbatim and then calls the edit callback, unless
 * setText() has raised m_quiet. A key meets event() first, which settles who owns a shortcut, and
 * then keyPressEvent(). Pasting by key, middle button or menu meets in pasteFrom(), while
 * dropEvent() trims what is dropped. NumberField sits on top: edits and editingFinished both lead
 * to report(), which turns the typed text into its number.
 */
#include "ui/kit/Fields.h"

#include "platform/base/Numbers.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Verbatim.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>

namespace parvalo {
namespace {

/// What is copied from a page or a terminal often ends with the end of its line. A single line hides it, yet a pattern,
/// a name or a number that ends with it is another one.
QString withoutFinalLineBreaks(QString text)
{
    // Takes off one character at a time, so "a\r\n" loses both and becomes "a". Breaks inside the
    // text stay, and text made only of breaks becomes empty.
    while (text.endsWith(u'\n') || text.endsWith(u'\r') || text.endsWith(QChar::LineSeparator)
           || text.endsWith(QChar::ParagraphSeparator))
        text.chop(1);
    return text;
}

} // namespace

TextField::TextField(const QString& placeholder, TextAction onEdit)
    : m_onEdit(std::move(onEdit))
{
    this->placeholder(placeholder);
    // QLineEdit would otherwise cut the text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    setTextMargins(5, 0, 5, 0);
    // Not textEdited, which a screen reader's change of the text never sends.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Also for a quiet change: only the callback is held back, not the treatment of the text.
        keepVerbatim(this, text);
        if (m_onEdit && !m_quiet)
            m_onEdit(text);
    });
}

void TextField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // Qt hides the placeholder of a centred field once it has the keyboard, which leaves an empty box without a hint.
    const bool hidesPlaceholder = hasFocus() && alignment().testFlag(Qt::AlignHCenter);
    if (!hidesPlaceholder || !text().isEmpty() || placeholderText().isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Without the text margins, so that the hint lies in the same room as typed text would.
    const QRect room =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(room, Qt::AlignCenter, fontMetrics().elidedText(placeholderText(), Qt::ElideRight, room.width()));
}

TextField* TextField::setText(const QString& text)
{
    // Setting the same text again would move the cursor and clear the selection and the undo
    // history.
    if (text == this->text())
        return this;
    // textChanged is sent while QLineEdit::setText() runs, so the flag is still up when the
    // handler reads it. The rollback restores the earlier value, which keeps a nested call quiet.
    const QScopedValueRollback quiet(m_quiet, true);
    QLineEdit::setText(text);
    // QLineEdit leaves the cursor at the end, which would show only the tail of a long text.
    if (!hasFocus())
        setCursorPosition(0);
    return this;
}

TextField* TextField::placeholder(const QString& text)
{
    // Compares with the old placeholder, so it has to come before setPlaceholderText(). A name
    // that differs from it was given separately and stays.
    if (accessibleName() == Keys::spoken(placeholderText()))
        Ui::setName(this, text);
    setPlaceholderText(text);
    return this;
}

TextField* TextField::onEdit(TextAction action)
{
    m_onEdit = std::move(action);
    return this;
}

TextField* TextField::onSubmit(Action action)
{
    m_onSubmit = std::move(action);
    return this;
}

TextField* TextField::onFocus(std::function<void(bool)> action)
{
    m_onFocus = std::move(action);
    return this;
}

TextField* TextField::onKey(std::function<bool(QKeyEvent*)> filter)
{
    m_onKey = std::move(filter);
    return this;
}

TextField* TextField::plain()
{
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    return this;
}

TextField* TextField::secure()
{
    setEchoMode(Password);
    return this;
}

TextField* TextField::styled(Font font)
{
    setFont(font);
    return this;
}

QSize TextField::sizeHint() const
{
    const QSize framed = QLineEdit::sizeHint();
    // QLineEdit's height allows for a frame. Without one, a font 16 pixels high gives a field of
    // 18.
    return hasFrame() ? framed : QSize(framed.width(), fontMetrics().height() + 2);
}

bool TextField::event(QEvent* event)
{
    // Qt asks this before it tries the shortcuts. Accepting it brings the key to keyPressEvent()
    // instead, where Return calls m_onSubmit.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (Keys::isReturn(key) && m_onSubmit) {
            event->accept();
            return true;
        }
        if (Keys::isReturn(key))
            Q_EMIT editingFinished(); // Before the default button acts on what was typed.
        // X11's editing keys would swallow the window's ⌘K, ⌘B, ⌘E and the like.
        const bool isLetter = key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
        // Left unaccepted, Ctrl+K goes on to the window's shortcuts. Ctrl+C and the other listed
        // letters still reach QLineEdit, as does a letter with a further modifier, such as
        // Ctrl+Shift+K.
        if (isLetter && key->modifiers() == Qt::ControlModifier && !u"ACVXYZ"_s.contains(QChar(key->key())))
            return false;
    }
    // Asked beforehand, since another kind of event may be the one that deletes the field.
    const bool movesFocus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    const bool handled = QLineEdit::event(event);
    // After QLineEdit has dealt with the event, so the action finds the field's focus state up to
    // date.
    if (movesFocus && m_onFocus)
        m_onFocus(event->type() == QEvent::FocusIn);
    return handled;
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (m_onKey && m_onKey(event))
        return;
    // QLineEdit doesn't see this Return, so it sends neither returnPressed nor editingFinished for
    // it.
    if (m_onSubmit && Keys::isReturn(event)) {
        m_onSubmit();
    } else if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // As X11 has it, ⇧⌘Insert pastes what is selected elsewhere.
        const bool isSelection = event->key() == Qt::Key_Insert && event->modifiers() & Qt::ControlModifier;
        pasteFrom(isSelection ? QClipboard::Selection : QClipboard::Clipboard);
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    const bool pastesSelection =
        event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection();
    if (!pastesSelection)
        return QLineEdit::mouseReleaseEvent(event);
    // The text goes in at the cursor rather than in place of what is selected here. It also means
    // that an empty selection clipboard changes nothing.
    deselect();
    pasteFrom(QClipboard::Selection);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Qt's own translation of the label, so the match holds in other languages. Only the start
        // is compared, since the shortcut may follow it.
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            // Without this the standard paste would run as well, with the line breaks left in.
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::pasteFrom(QClipboard::Mode mode)
{
    const QString text = withoutFinalLineBreaks(QGuiApplication::clipboard()->text(mode));
    // Over a selection even empty text is inserted, which deletes the selection. Without one there
    // is nothing to do.
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void TextField::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DropTarget::passOnFiles(event))
        QLineEdit::dragEnterEvent(event);
}

void TextField::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    if (withoutFinalLineBreaks(text) == text)
        return QLineEdit::dropEvent(event);
    // Has to outlive the call below, because the event made from it only points to it.
    QMimeData trimmed;
    trimmed.setText(withoutFinalLineBreaks(text));
    QDropEvent drop(event->position(), event->possibleActions(), &trimmed, event->buttons(), event->modifiers());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    // The source of the drag learns the outcome from the original event, so the answer given to
    // the copy is carried back.
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

NumberField::NumberField(const QString& name, qint64 value, std::function<void(qint64)> onChange)
    : m_onChange(std::move(onChange))
    , m_value(value)
{
    named(name)->setText(QString::number(value));
    // There is one edit callback. Calling onEdit() on a number field replaces this one and ends
    // the reports while typing.
    onEdit([this](const QString&) {
        if (m_live)
            report();
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // Reports before the text is rewritten, or the typed number would be lost. "007" becomes
        // "7", and "abc" gives way to the last number.
        report();
        setText(QString::number(m_value));
    });
}

NumberField* NumberField::setValue(qint64 value)
{
    // The same number leaves the text alone, even if it is half typed. A new one is shown without
    // calling m_onChange, since setText() is quiet.
    if (std::exchange(m_value, value) != value)
        setText(QString::number(value));
    return this;
}

NumberField* NumberField::onlyWhenEntered()
{
    m_live = false;
    return this;
}

void NumberField::report()
{
    const auto typed = Numbers::integer(text().trimmed().remove(locale().groupSeparator()));
    // m_value changes before the call, so the callback already reads the new number from value().
    // From 5, typing "12" reports 1 and then 12; leaving the field then reports nothing more.
    if (typed && std::exchange(m_value, *typed) != *typed && m_onChange)
        m_onChange(*typed);
}

TextField* Ui::field(const QString& placeholder, TextAction onEdit)
{
    return new TextField(placeholder, std::move(onEdit));
}

TextField* Ui::secureField(const QString& placeholder, TextAction onEdit)
{
    return field(placeholder, std::move(onEdit))->secure();
}

NumberField* Ui::numberField(const QString& name, qint64 value, std::function<void(qint64)> onChange, int width)
{
    auto* field = new NumberField(name, value, std::move(onChange));
    field->setFixedWidth(width);
    return field;
}

} // namespace parvalo
