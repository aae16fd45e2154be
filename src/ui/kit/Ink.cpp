#include "ui/kit/Ink.h"

#include "ui/kit/Theme.h"

namespace parvalo {
namespace {

struct Shades {
    QRgb dark;
    QRgb light;
};

// In the order of Ink::Role, as alpha, red, green and blue.
constexpr Shades roles[] = {
    {0x00000000, 0x00000000}, // clear
    {0xebffffff, 0xe0000000}, // primary
    {0x99ffffff, 0x91000000}, // secondary
    {0x59ffffff, 0x57000000}, // tertiary
    {0xff1d1d1d, 0xfff1f1f1}, // canvas
    {0xff282828, 0xffffffff}, // panel
    {0x38000000, 0x0d000000}, // well
    {0x1affffff, 0x1a000000}, // separator
    {0xff0a84ff, 0xff007aff}, // accent
    {0xffffffff, 0xffffffff}, // white
    {0xff000000, 0xff000000}, // black
};
static_assert(std::size(roles) == Ink::roleCount);

// In the order of Tint. The light shades are deep enough to be read as text on white.
constexpr Shades tints[] = {
    {0xff2892ff, 0xff007aff}, // blue
    {0xffff4f74, 0xfff52552}, // pink
    {0xffc26bf4, 0xffa347d4}, // purple
    {0xff32d74b, 0xff1f9d3d}, // green
    {0xffff9f0a, 0xffdd7500}, // orange
    {0xff63e6e2, 0xff009e97}, // mint
    {0xff5ac8f5, 0xff0f8fcc}, // cyan
    {0xff8583ff, 0xff5856d6}, // indigo
    {0xff40c8e0, 0xff1f93a8}, // teal
    {0xffff453a, 0xffee3126}, // red
    {0xffffd60a, 0xffc99700}, // yellow
    {0xffac8e68, 0xff96784f}, // brown
    {0xff98989d, 0xff86868b}, // gray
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
