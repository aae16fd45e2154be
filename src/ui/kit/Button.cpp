/*
 * Turns clicks, keys and screen reader toggles into one stored action, and measures and paints the
 * buttons and tiles that carry it. A checkable Pressable reaches act() through toggled(), any
 * other through clicked(). Setters change a field, ask for a new layout or only a repaint, and
 * return the widget so that calls can be strung together. sizeHint() and paintEvent() both build
 * on contentWidth() and horizontalPadding(), so measuring and painting have to change together.
 */
#include "ui/kit/Button.h"

#include "ui/kit/Accessible.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Painter.h"
#include "ui/kit/Shaping.h"
#include "ui/kit/Symbols.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QtMath>

namespace parvalo {
namespace {

constexpr int smallHeight = 21;
constexpr int largeHeight = 32;
constexpr int symbolGap = 6;
constexpr int chevronWidth = 15;
/// Room around a plain button's content for its highlight and its focus ring.
constexpr int plainMargin = 3;
constexpr std::chrono::milliseconds confirmationTime{1200};

void paintHighlight(Painter& painter, const QRect& bounds, double radius, bool pressed)
{
    painter.surface(bounds, {{Ink::primary, pressed ? 0.12 : 0.06}, radius});
}

} // namespace

Pressable::Pressable()
{
    setFocusPolicy(Qt::TabFocus);
    // Has Qt repaint the widget when the pointer enters or leaves, without which a look that
    // depends on isHovered() would lag behind.
    setAttribute(Qt::WA_Hover);
    // For one click on a checkable button Qt emits toggled() and then clicked(), so the click is
    // passed over there and the action runs once.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!isCheckable())
            act();
    });
    // A screen reader's toggle changes the state without a click.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (!m_quiet)
            act();
    });
}

void Pressable::act() const
{
    // A copy, because the action may give the button another one.
    if (const Action action = m_action)
        action();
}

void Pressable::setOnQuietly(bool on)
{
    // toggled() is still emitted for other listeners; only act() is held back. It runs within
    // setChecked(), so the flag need not outlast this scope, and the rollback puts back its
    // earlier value.
    const QScopedValueRollback quiet(m_quiet, true);
    setChecked(on);
}

bool Pressable::event(QEvent* event)
{
    // Return presses the focused button rather than the default one.
    if (event->type() == QEvent::ShortcutOverride && Keys::isReturn(static_cast<QKeyEvent*>(event))) {
        // An accepted override makes Qt deliver Return as an ordinary key press, which
        // keyPressEvent() turns into a click, instead of running a shortcut bound to it.
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

// Space goes to Qt, which clicks when the key is released. Other keys are ignored rather than
// passed to QAbstractButton, which would move the focus to a neighbouring button on an arrow key;
// this way they reach the parent, such as a Stepper.
void Pressable::keyPressEvent(QKeyEvent* event)
{
    if (Keys::isReturn(event))
        click();
    else if (event->key() == Qt::Key_Space)
        QAbstractButton::keyPressEvent(event);
    else
        event->ignore();
}

void Pressable::addShortcut(const QString& keys)
{
    Keys::bind(this, keys, [this] { click(); });
}

Button::Button(const QString& title, const QString& symbol, Action action)
    : m_symbol(symbol)
    , m_height(Look::controlHeight)
{
    m_action = std::move(action);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setTitle(title);
}

Button* Button::remeasure()
{
    updateGeometry();
    update();
    return this;
}

Button* Button::onClick(Action action)
{
    m_action = std::move(action);
    return this;
}

Button* Button::checkable(bool on)
{
    setCheckable(true);
    setOnQuietly(on);
    return this;
}

Button* Button::chosen(bool chosen)
{
    if (m_chosen == chosen)
        return this;
    const bool told = m_chosen.has_value();
    m_chosen = chosen;
    if (told)
        Accessible::checkedChanged(this, false);
    else
        Accessible::serve(this);
    return this;
}

Button* Button::setTitle(const QString& title)
{
    // A window refreshes its buttons on every change, and each that is measured again is laid out and painted again.
    if (title == m_title)
        return this;
    // The name follows the title only while it is empty or still the one made from the old title,
    // so a name given by named() stays. The comparison needs the old m_title, hence the assignment
    // after it.
    if (accessibleName().isEmpty() || accessibleName() == Keys::spoken(m_title))
        Ui::setName(this, title);
    m_title = title;
    return remeasure();
}

Button* Button::symbol(const QString& name)
{
    m_symbol = name;
    return remeasure();
}

Button* Button::prominent(Ink tint)
{
    m_bezel = Bezel::prominent;
    m_tint = tint;
    return remeasure();
}

Button* Button::bordered()
{
    m_bezel = Bezel::bordered;
    return remeasure();
}

Button* Button::plain()
{
    m_bezel = Bezel::plain;
    m_surface.reset();
    m_padding = {plainMargin, plainMargin};
    return remeasure();
}

Button* Button::on(const Surface& surface, int horizontalPadding, int verticalPadding)
{
    const QSize padding(horizontalPadding, verticalPadding);
    // Refreshes repeat this call with the same look, as Segmented::setCurrent() does for its
    // segments, and an unchanged one costs no new layout.
    if (m_bezel == Bezel::plain && m_surface == surface && m_padding == padding)
        return this;
    m_bezel = Bezel::plain;
    m_surface = surface;
    m_padding = padding;
    return remeasure();
}

Button* Button::ink(Ink ink)
{
    if (ink == m_ink)
        return this;
    m_ink = ink;
    update();
    return this;
}

Button* Button::styled(Font font)
{
    m_font = font;
    return remeasure();
}

Button* Button::small()
{
    m_height = smallHeight;
    return styled(Font::subheadline);
}

Button* Button::large()
{
    m_height = largeHeight;
    return remeasure();
}

Button* Button::shortcut(const QString& keys)
{
    addShortcut(keys);
    return this;
}

Button* Button::defaultAction()
{
    m_role = Role::defaultAction;
    // A button that is already prominent keeps its tint, so prominent(tint) may come before or
    // after this call; any other gets the accent.
    return shortcut(u"Return"_s)->prominent(m_bezel == Bezel::prominent ? m_tint : Ink::accent);
}

Button* Button::cancelAction()
{
    m_role = Role::cancelAction;
    return shortcut(u"Escape"_s);
}

Button* Button::menu(MenuBuilder build)
{
    constexpr int gap = 4;
    m_hasMenu = true;
    m_action = [this, build] { Menu::show(this, mapToGlobal(QPoint(0, height() + gap)), build); };
    return remeasure();
}

int Button::horizontalPadding() const
{
    if (m_bezel == Bezel::plain)
        return m_padding.width();
    // In whole numbers: a large button, 32 high, has 14 on either side of a title and 9 beside a
    // lone symbol; a small one, 21 high, has 8 and 6.
    return m_title.isEmpty() ? m_height / 4 + 1 : m_height / 2 - 2;
}

int Button::contentWidth() const
{
    int width = m_hasMenu && !m_title.isEmpty() ? chevronWidth : 0;
    if (!m_title.isEmpty())
        width += qCeil(Shaping::advance(m_font, m_title));
    if (!m_symbol.isEmpty())
        width += Symbols::side(m_font) + (m_title.isEmpty() ? 0 : symbolGap);
    return width;
}

QSize Button::sizeHint() const
{
    // Only a plain button takes its height from this: a font of size 13 gives 16.51, rounded to
    // 17, and plain()'s margin of 3 above and below makes 23.
    const int textHeight = m_title.isEmpty() ? Symbols::side(m_font) : qRound(m_font.size * 1.27);
    return {contentWidth() + 2 * horizontalPadding(),
            m_bezel == Bezel::plain ? textHeight + 2 * m_padding.height() : m_height};
}

QSize Button::minimumSizeHint() const
{
    // Text beside a button gives way first. Only a title as long as a sentence is ever cut.
    constexpr int widestUncut = 190;
    return sizeHint().boundedTo({widestUncut, QWIDGETSIZE_MAX});
}

Surface Button::background() const
{
    const double radius = Look::controlRadius + (m_height - Look::controlHeight) / 4.0;
    if (m_bezel == Bezel::plain)
        return m_surface.value_or(Surface{Ink::clear, 6});
    // A disabled prominent button falls through to the ordinary look below. darker() takes
    // percent, so 100 leaves the tint as it is, and a press goes before hovering.
    if (m_bezel == Bezel::prominent && isEnabled())
        return {m_tint.solid().color().darker(isDown() ? 125 : isHovered() ? 110 : 100), radius};
    Surface surface = Look::button(isHovered(), isDown());
    surface.radius = radius;
    return surface;
}

void Button::paintEvent(QPaintEvent*)
{
    const Surface surface = background();
    const bool filled = m_bezel == Bezel::prominent && isEnabled();
    Painter painter(this);
    painter.surface(rect(), surface);
    if (m_bezel == Bezel::plain && (isHovered() || isDown()))
        paintHighlight(painter, rect(), surface.radius, isDown());

    const Ink ink = filled ? Look::textOn(m_tint) : m_ink.value_or(Ink::primary);
    // A squeezed title gives way inside the padding: at 190 wide and 32 high, a bordered button's
    // padding of 14 leaves 162, and the content starts at 14.
    const int used = m_title.isEmpty() ? contentWidth() : std::min(contentWidth(), width() - 2 * horizontalPadding());
    QRectF content((width() - used) / 2.0, 0, used, height());
    if (!m_symbol.isEmpty()) {
        painter.symbol({content.left(), 0, double(Symbols::side(m_font)), content.height()}, m_symbol, m_font, ink);
        content.setLeft(content.left() + Symbols::side(m_font) + symbolGap);
    }
    if (m_hasMenu && !m_title.isEmpty()) {
        // The symbol has taken its part from the left, and the chevron now takes 15 from the
        // right, 5 of gap and 10 of sign, so the title gets only what is left between them.
        content.setRight(content.right() - chevronWidth);
        painter.symbol({content.right() + 5, 1, 10, content.height()}, u"chevron.down"_s, Font(8).bold(), ink);
    }
    if (!m_title.isEmpty())
        painter.text(content, m_title, m_font, ink, Qt::AlignLeft);

    if (hasFocus() && filled)
        painter.surface(rect().adjusted(2, 2, -2, -2), Surface{Ink::clear, surface.radius - 2}.outlined(ink, 1.5));
    else if (hasFocus())
        painter.focusRing(rect(), surface.radius);
}

Tile::Tile(const QString& name, const Stack& content, Action action)
{
    m_action = std::move(action);
    Ui::setName(this, name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    content.attachTo(this);
}

Tile* Tile::surface(const Surface& surface)
{
    m_surface = surface;
    update();
    return this;
}

Tile* Tile::hoverSurface(const Surface& surface)
{
    m_hoverSurface = surface;
    return this;
}

Tile* Tile::contextMenu(MenuBuilder build)
{
    Menu::attach(this, std::move(build));
    return this;
}

void Tile::paintEvent(QPaintEvent*)
{
    Painter painter(this, Painter::WhenDisabled::stay);
    painter.surface(rect(), isHovered() ? m_hoverSurface.value_or(m_surface) : m_surface);
    if (isDown() || (isHovered() && !m_hoverSurface))
        painter.surface(rect(), {{Ink::primary, isDown() ? 0.08 : 0.04}, m_surface.radius});
    if (hasFocus())
        painter.focusRing(rect(), m_surface.radius);
}

CopyButton::CopyButton(const QString& text, const QString& label)
    : m_label(label)
    , m_confirmation(new QTimer(this))
{
    m_confirmation->setSingleShot(true);
    connect(m_confirmation, &QTimer::timeout, this, [this] { showCopied(false); });
    tip(u"Copy to the clipboard"_s);
    onClick([this] {
        showCopied(Clipboard::copy(m_text));
        // Pressing again while the confirmation shows doesn't prolong it: the timer keeps running
        // from the first press.
        if (!m_confirmation->isActive())
            m_confirmation->start(confirmationTime);
    });
    setCopyText(text);
    showCopied(false);
}

void CopyButton::setCopyText(const QString& text)
{
    m_text = text;
    setEnabled(!text.isEmpty());
}

void CopyButton::showCopied(bool copied)
{
    const QString title = copied ? Labels::copied : m_label.isEmpty() ? Labels::copy : m_label;
    // Without a label the shown title stays empty, and only the symbol and the spoken name change.
    // named() has to follow setTitle(), which may set a name of its own.
    setTitle(m_label.isEmpty() ? QString() : title)->named(title)->symbol(copied ? u"checkmark"_s : u"doc.on.doc"_s);
}

Button* Ui::button(const QString& title, Action action)
{
    return new Button(title, {}, std::move(action));
}

Button* Ui::button(const QString& title, const QString& symbol, Action action)
{
    return new Button(title, symbol, std::move(action));
}

Button* Ui::iconButton(const QString& symbol, const QString& tip, Action action)
{
    return button({}, symbol, std::move(action))->plain()->tip(tip);
}

Button* Ui::menuButton(const QString& title, const QString& symbol, MenuBuilder build)
{
    return button(title, symbol)->menu(std::move(build));
}

Button* Ui::chip(const QString& title, Action action)
{
    Button* chip = button(title, std::move(action))->styled(Font::caption);
    chooseChip(chip, false);
    return chip;
}

// Changes the look alone. A screen reader learns of the choice through chosen(), which the caller
// has to call as well.
void Ui::chooseChip(Button* chip, bool chosen, Ink tint)
{
    const Ink fill = chosen ? tint.opacity(0.16) : Ink(Ink::primary, 0.05);
    chip->on({fill, Surface::capsule}, 7, 3)->ink(chosen ? tint : Ink::secondary);
}

Tile* Ui::tile(const QString& name, const Stack& content, Action action)
{
    return new Tile(name, content, std::move(action));
}

} // namespace parvalo
