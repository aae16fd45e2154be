#pragma once

#include "ui/kit/Chain.h"
#include "ui/kit/Font.h"
#include "ui/kit/Surface.h"

#include <QLabel>

namespace parvalo {

/// Plain text, never HTML, with a symbol before it if wanted. It wraps, up to a number of lines, and is then cut.
/// Without text it is just the symbol; on a surface it is a badge.
class Label : public Chain<Label, QLabel> {
public:
    explicit Label(const QString& text = {}, Font font = Font::body, Ink ink = Ink::primary);

    Label* setText(const QString& text);
    Label* styled(Font font);
    Label* ink(Ink ink);
    /// In the ink of the text unless another is given. An empty name removes it.
    Label* symbol(const QString& name, std::optional<Ink> ink = {});
    /// At most this many; 0 for any number.
    Label* lines(int most);
    /// Always as high as this many lines, and never more.
    Label* reservingLines(int count);
    /// One line that loses its middle, as suits a file's name.
    Label* elidingMiddle();
    Label* centred();
    Label* trailing();
    /// Hidden whenever its text is empty, as suits a message line.
    Label* hiddenWhenEmpty();
    /// Says each new text that isn't empty to a screen reader, as a status line that changes out of its sight.
    Label* announcing();
    Label* on(const Surface& surface, int horizontalPadding = 0, int verticalPadding = 0);

    /// Of the first line, from the top.
    int baseline() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Label* remeasure();
    int lineHeight() const;
    int symbolWidth() const;
    const QStringList& linesAt(int width) const;

    Font m_font;
    Ink m_ink;
    QString m_symbol;
    std::optional<Ink> m_symbolInk;
    std::optional<Surface> m_surface;
    QSize m_padding{0, 0};
    bool m_announcing = false;
    int m_mostLines = 0;
    int m_leastLines = 1;
    Qt::TextElideMode m_elide = Qt::ElideRight;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_hiddenWhenEmpty = false;

    mutable int m_naturalWidth = -1;
    mutable int m_wrappedWidth = -1;
    mutable QStringList m_wrapped;
};

namespace Ui {

Label* label(const QString& text = {}, Font font = Font::body, Ink ink = Ink::primary);
/// In the secondary ink.
Label* note(const QString& text = {}, Font font = Font::body);
/// An orange line that takes no space while it is empty.
Label* message(const QString& text = {}, Font font = Font::body);
Label* symbol(const QString& name, Font font = Font::body, Ink ink = Ink::primary);
/// Tinted text on a capsule of its tint.
Label* badge(const QString& text, Ink tint, Font font = Font::caption.bold());
/// A tinted symbol on a rounded square of its tint.
Label* iconBadge(const QString& name, Ink tint, int side, double radius, Font font = Font::body, double fill = 0.15);

} // namespace Ui

} // namespace parvalo
