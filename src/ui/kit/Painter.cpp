/*
 * Prepares painting for the kit's widgets and chooses the surfaces that its controls share. The
 * painter takes its opacity once, when it is made, so the calls that follow fade without doing
 * anything for it. Where a surface depends on the theme, the choice is made at the call, so one
 * that is kept over a change of theme goes stale.
 */
#include "ui/kit/Painter.h"

#include "ui/kit/Chain.h"
#include "ui/kit/Contrast.h"
#include "ui/kit/Shaping.h"
#include "ui/kit/Symbols.h"
#include "ui/kit/Theme.h"

namespace parvalo {

Painter::Painter(QWidget* widget, WhenDisabled disabled)
    : QPainter(widget)
{
    constexpr double disabledOpacity = 0.42;
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    const bool fades = disabled == WhenDisabled::fade && !widget->isEnabled();
    // The two multiply: a disabled widget whose own opacity comes to 0.5 is painted at 0.5 × 0.42
    // = 0.21.
    setOpacity(Ui::opacityOf(widget) * (fades ? disabledOpacity : 1));
}

void Painter::text(const QRectF& bounds, const QString& text, Font font, Ink ink, Qt::Alignment alignment)
{
    setFont(font);
    setPen(ink.color());
    // Callers may give only a horizontal alignment; without this, Qt would put the text at the
    // top.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    // One point of tolerance, so that text as wide as its bounds isn't cut over a rounding error.
    // It may then stick out a little, hence TextDontClip below.
    const double room = bounds.width() + 1;
    const QString fitting = Shaping::fits(this->font(), text, room)
                                ? text
                                : QFontMetricsF(this->font()).elidedText(text, Qt::ElideRight, room);
    drawText(bounds, int(alignment) | Qt::TextSingleLine | Qt::TextDontClip, fitting);
}

void Painter::symbol(const QRectF& bounds, const QString& name, Font font, Ink ink)
{
    Symbols::paint(*this, bounds, name, font, ink);
}

void Painter::focusRing(const QRectF& bounds, double radius)
{
    surface(bounds, Surface{Ink::clear, radius}.outlined(Ink::accent, 2));
}

Surface Look::button(bool hovered, bool pressed)
{
    if (Theme::isDark())
        return {{Ink::white, pressed ? 0.2 : hovered ? 0.15 : 0.11}, controlRadius};
    const Ink fill = pressed ? Ink(Ink::black, 0.1) : hovered ? Ink(Ink::black, 0.03) : Ink(Ink::white);
    return Surface{fill, controlRadius}.outlined({Ink::black, 0.14});
}

Surface Look::field(bool focused)
{
    const Surface surface{Theme::isDark() ? Ink::well : Ink::white, controlRadius};
    return focused ? surface.outlined(Ink::accent, 1.5) : surface.outlined({Ink::primary, 0.16});
}

Surface Look::floating(double radius)
{
    const Ink fill = Theme::isDark() ? Ink(QColor(0x30, 0x30, 0x31)) : Ink(QColor(0xfb, 0xfb, 0xfb));
    return Surface{fill, radius}.outlined({Ink::primary, 0.17});
}

Ink Look::switchOff()
{
    return {Ink::primary, Theme::isDark() ? 0.4 : 0.5};
}

Ink Look::textOn(Ink fill)
{
    // The fill alone decides, not the theme, so a light tint gets dark text in dark mode too.
    return Contrast::prefersDarkText(fill.color()) ? Ink(Ink::black, 0.85) : Ink(Ink::white);
}

void Look::paintCheckBox(QPainter& painter, const QRectF& bounds, bool on, Ink tint)
{
    constexpr double radius = 4.5;
    if (!on) {
        Surface{field(false).fill, radius}.outlined({Ink::primary, 0.3}).paint(painter, bounds);
        return;
    }
    Surface{tint.solid(), radius}.paint(painter, bounds);
    Symbols::paint(painter, bounds, u"checkmark"_s, Font(11).bold(), textOn(tint));
}

} // namespace parvalo
