#pragma once

#include "ui/kit/Chain.h"
#include "ui/kit/Font.h"

#include <QClipboard>
#include <QLineEdit>

namespace parvalo {

using TextAction = std::function<void(const QString&)>;

/// One line of any length. The placeholder is its accessible name unless it is named(). Pasted or dropped text comes
/// in without the line breaks at its end.
class TextField : public Chain<TextField, QLineEdit> {
public:
    explicit TextField(const QString& placeholder = {}, TextAction onEdit = {});

    /// Calls nobody, and leaves the cursor alone when the text is the same.
    TextField* setText(const QString& text);
    TextField* placeholder(const QString& text);
    /// Hears every change but those of setText(): typing, pasting, undoing, and a screen reader's.
    TextField* onEdit(TextAction action);
    /// Return calls this rather than pressing the default button.
    TextField* onSubmit(Action action);
    TextField* onFocus(std::function<void(bool focused)> action);
    /// Sees each key first, and answers whether it dealt with it: the arrows of a search field.
    TextField* onKey(std::function<bool(QKeyEvent*)> filter);
    /// Without a border or a background.
    TextField* plain();
    TextField* secure();
    TextField* styled(Font font);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);

    TextAction m_onEdit;
    Action m_onSubmit;
    std::function<void(bool)> m_onFocus;
    std::function<bool(QKeyEvent*)> m_onKey;
    bool m_quiet = false;
};

/// A whole number. What isn't one changes nothing, and is put right when the field is left.
class NumberField : public TextField {
public:
    NumberField(const QString& name, qint64 value, std::function<void(qint64)> onChange);
    NumberField* setValue(qint64 value);
    qint64 value() const { return m_value; }
    /// Reports the number on Return or on leaving, rather than with every key.
    NumberField* onlyWhenEntered();

private:
    void report();

    std::function<void(qint64)> m_onChange;
    qint64 m_value;
    bool m_live = true;
};

namespace Ui {

TextField* field(const QString& placeholder, TextAction onEdit = {});
TextField* secureField(const QString& placeholder, TextAction onEdit = {});
NumberField* numberField(const QString& name, qint64 value, std::function<void(qint64)> onChange, int width = 62);

} // namespace Ui

} // namespace parvalo
