#pragma once

#include "ui/kit/Font.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Menu.h"

#include <QAbstractButton>

class QTimer;

namespace parvalo {

/// What all that can be pressed has in common: the action, the keys, and the focus by Tab only. One that stays pressed
/// acts on each change of its state, however it comes: a click, a key, or a screen reader that toggles it.
class Pressable : public QAbstractButton {
public:
    enum class Role { none, defaultAction, cancelAction };
    Role role() const { return m_role; }

protected:
    Pressable();
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool isHovered() const { return isEnabled() && underMouse(); }
    void addShortcut(const QString& keys);
    /// Shows the state as a refresh does, without acting.
    void setOnQuietly(bool on);

    Action m_action;
    Role m_role = Role::none;

private:
    void act() const;

    bool m_quiet = false;
};

/// A title, a symbol or both. Bordered unless it is made prominent(), plain() or given a surface of its own.
class Button : public Chain<Button, Pressable> {
public:
    explicit Button(const QString& title = {}, const QString& symbol = {}, Action action = {});

    Button* onClick(Action action);
    /// Makes it stay pressed while it is on. Ask isChecked().
    Button* checkable(bool on);
    Button* setTitle(const QString& title);
    Button* symbol(const QString& name);
    const QString& title() const { return m_title; }

    /// Filled with the tint.
    Button* prominent(Ink tint = Ink::accent);
    Button* bordered();
    /// Without a border or padding.
    Button* plain();
    /// Plain, on a surface: a chip. Call it again, with ink(), to show it as chosen.
    Button* on(const Surface& surface, int horizontalPadding = 0, int verticalPadding = 0);
    /// Tells a screen reader whether it is the chosen chip of its row, which its surface shows to the eye.
    Button* chosen(bool chosen);
    std::optional<bool> isChosen() const { return m_chosen; }
    Button* destructive() { return ink(Tint::red); }
    Button* ink(Ink ink);
    Button* styled(Font font);
    Button* small();
    Button* large();

    /// As the menus write it: "⌘K", "⇧⌘H". It works while the button is shown and enabled.
    Button* shortcut(const QString& keys);
    /// Prominent, and pressed by Return.
    Button* defaultAction();
    /// Pressed by Escape.
    Button* cancelAction();
    /// Makes it a menu button. The items are asked for each time that it opens.
    Button* menu(MenuBuilder build);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Bezel { bordered, prominent, plain };

    Button* remeasure();
    int horizontalPadding() const;
    int contentWidth() const;
    Surface background() const;

    QString m_title;
    QString m_symbol;
    Bezel m_bezel = Bezel::bordered;
    Ink m_tint;
    std::optional<Ink> m_ink;
    Font m_font = Font::body;
    int m_height;
    std::optional<Surface> m_surface;
    QSize m_padding{0, 0};
    bool m_hasMenu = false;
    std::optional<bool> m_chosen;
};

/// Any content that can be pressed as a whole: a card, a row, a board's tile.
class Tile : public Chain<Tile, Pressable> {
public:
    /// `name` is what a screen reader calls it.
    Tile(const QString& name, const Stack& content, Action action);
    Tile* surface(const Surface& surface);
    /// Instead of the faint highlight under the pointer.
    Tile* hoverSurface(const Surface& surface);
    Tile* contextMenu(MenuBuilder build);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface m_surface{Ink::clear, 8};
    std::optional<Surface> m_hoverSurface;
};

/// Copies a text, and says so for a moment. Without a label it shows only its symbol.
class CopyButton : public Button {
public:
    explicit CopyButton(const QString& text = {}, const QString& label = {});
    /// It is disabled while this is empty.
    void setCopyText(const QString& text);

private:
    void showCopied(bool copied);

    QString m_text;
    QString m_label;
    QTimer* m_confirmation;
};

namespace Ui {

Button* button(const QString& title, Action action = {});
Button* button(const QString& title, const QString& symbol, Action action = {});
/// Plain; add bordered() for a frame. The tip is its accessible name too.
Button* iconButton(const QString& symbol, const QString& tip, Action action = {});
Button* menuButton(const QString& title, const QString& symbol, MenuBuilder build);
/// A small capsule. `chooseChip` marks it as the chosen one, or not.
Button* chip(const QString& title, Action action = {});
void chooseChip(Button* chip, bool chosen, Ink tint = Ink::accent);
Tile* tile(const QString& name, const Stack& content, Action action);

} // namespace Ui

} // namespace parvalo
