#pragma once

#include "ui/kit/Fields.h"
#include "ui/kit/Ink.h"

#include <QPlainTextEdit>

namespace parvalo {

/// Plain text on many lines, without a background of its own: `Column{editor}.padding(8).on(Ink::panel, 12)`.
/// It takes the free room. Tab leaves it.
class TextEditor : public Chain<TextEditor, QPlainTextEdit> {
public:
    explicit TextEditor(const QString& name, TextAction onEdit = {});

    /// Exactly what was set, typed or pasted, no-break spaces included. Line breaks become line feeds once it is
    /// edited.
    QString text() const;
    /// Calls nobody, and leaves the cursor alone when the text is the same.
    TextEditor* setText(const QString& text);
    TextEditor* onEdit(TextAction action);
    TextEditor* placeholder(const QString& text);
    TextEditor* styled(Font font);
    TextEditor* ink(Ink ink);
    /// It can still be selected and copied.
    TextEditor* readOnly();
    /// Read-only and as high as its text, like a label that can be selected.
    TextEditor* fitting();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_fitting; }
    int heightForWidth(int width) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void applyInk();

    TextAction m_onEdit;
    QString m_text;
    Ink m_ink = Ink::primary;
    bool m_setting = false;
    bool m_fitting = false;
};

namespace Ui {

TextEditor* textEditor(const QString& name, TextAction onEdit = {});
/// A label whose text can be selected.
TextEditor* selectable(const QString& text = {}, Font font = Font::body, Ink ink = Ink::primary);

} // namespace Ui

} // namespace parvalo
