#include "ui/kit/Ink.h"

#include "ui/kit/Contrast.h"
#include "ui/kit/Theme.h"

namespace parvalo {
namespace {

struct Shades {
    QRgb dark;
    QRgb light;
};

// In the order of Ink::Role, as alpha, red, green and blue. Text and placeholders read at 4.5 : 1 or more on every
// surface of the kit.
constexpr Shades roles[] = {
    {0x00000000, 0x00000000}, // clear
    {0xebffffff, 0xe0000000}, // primary
    {0x99ffffff, 0x91000000}, // secondary
    {0x81ffffff, 0x8f000000}, // tertiary
    {0xff1d1d1d, 0xfff1f1f1}, // canvas
    {0xff282828, 0xffffffff}, // panel
    {0x38000000, 0x0d000000}, // well
    {0x1affffff, 0x1a000000}, // separator
    {0xff5aacff, 0xff0059bb}, // accent
    {0xffffffff, 0xffffffff}, // white
    {0xff000000, 0xff000000}, // black
    {0x59ffffff, 0x57000000}, // disabled
};
static_assert(std::size(roles) == Ink::roleCount);

// In the order of Tint. Each reads as text at 4.5 : 1 or more on the kit's surfaces and on a wash of itself.
constexpr Shades tints[] = {
    {0xff5bacff, 0xff0059bb}, // blue
    {0xffff7d98, 0xffb4082d}, // pink
    {0xffd08cf6, 0xff892cbb}, // purple
    {0xff32d74b, 0xff156b29}, // green
    {0xffff9f0a, 0xff8f4c00}, // orange
    {0xff63e6e2, 0xff006863}, // mint
    {0xff5ac8f5, 0xff0a638d}, // cyan
    {0xff9f9eff, 0xff4b49d3}, // indigo
    {0xff40c8e0, 0xff156674}, // teal
    {0xffff8179, 0xffb4170e}, // red
    {0xffffd60a, 0xff765900}, // yellow
    {0xffbda586, 0xff715a3b}, // brown
    {0xffa8a8ac, 0xff5d5d61}, // gray
};
static_assert(std::size(tints) == tintCount);

QColor faded(QColor color, double factor)
{
    color.setAlphaF(color.alphaF() * factor);
    return color;
}

} // namespace

Ink::Ink(Role role, double opacity)
    : m_dark(faded(QColor::fromRgba(roles[role].dark), opacity))
    , m_light(faded(QColor::fromRgba(roles[role].light), opacity))
{
}

Ink::Ink(Tint tint, double opacity)
    : m_dark(faded(QColor::fromRgba(tints[int(tint)].dark), opacity))
    , m_light(faded(QColor::fromRgba(tints[int(tint)].light), opacity))
{
}

Ink::Ink(const QColor& fixed)
    : m_dark(fixed)
    , m_light(fixed)
{
}

Ink Ink::solid() const
{
    const auto deepened = [](const QColor& fill) {
        return Contrast::prefersDarkText(fill) ? fill : Contrast::deepenedUnderWhite(fill);
    };
    Ink ink = *this;
    ink.m_dark = deepened(m_dark);
    ink.m_light = deepened(m_light);
    return ink;
}

Ink Ink::opacity(double factor) const
{
    Ink ink = *this;
    ink.m_dark = faded(m_dark, factor);
    ink.m_light = faded(m_light, factor);
    return ink;
}

QColor Ink::color() const
{
    return Theme::isDark() ? m_dark : m_light;
}

} // namespace parvalo
