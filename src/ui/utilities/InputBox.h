#pragma once

#include "ui/kit/Fields.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Label;

/// A text editor on a panel. Text that is pasted over all it holds counts exactly as it was, line breaks included.
///
/// Qt lays a line out whole after every key, so one line of megabytes would freeze the window. Such a text is kept
/// beside the editor, which shows its start; it can be replaced or cleared, but not edited.
class InputBox : public Box {
public:
    struct Shape {
        Font font;
        int height;
        double radius = 10;
        int padding = 8;
    };

    InputBox(const QString& name, const QString& text, Shape shape, Action onEdit);

    const QString& text() const { return m_text; }
    /// Calls nobody.
    void setText(const QString& text);
    InputBox* placeholder(const QString& text);

private:
    class Editor;

    void paste(const QString& pasted);
    void replaceAll(const QString& text);

    Editor* m_editor;
    Label* m_sizeNote;
    Box* m_oversized;
    Action m_onEdit;
    QString m_text;
    bool m_isPasting = false;
};

} // namespace parvalo
