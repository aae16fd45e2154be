/*
 * Shows the entropy of a secret as a bar and in words. setBits() stores the number for the next
 * painting and sets the text at once. Both look up the level with levelOf(), so they agree.
 */
#include "ui/utilities/Strength.h"

#include "ui/kit/Painter.h"
#include "ui/utilities/Controls.h"

namespace parvalo {
namespace {

struct Level {
    double leastBits;
    QStringView label;
    Tint tint;
    double fill;
};

// Ordered from high to low, because levelOf() takes the first level that is reached: 72 is Strong,
// 71.9 is Fair. The last one starts at 0, so a level is found for any number that isn't negative.
constexpr Level levels[] = {
    {100, u"Very strong", Tint::green, 1},
    {72, u"Strong", Tint::green, 0.75},
    {50, u"Fair", Tint::yellow, 0.5},
    {0, u"Weak", Tint::orange, 0.25},
};

const Level& levelOf(double bits)
{
    return *std::ranges::find_if(levels, [bits](const Level& level) { return bits >= level.leastBits; });
}

} // namespace

Strength::Strength()
    : m_verdict(Ui::footnote()->lines(1))
{
    auto* bar = new Drawing([this](Painter& painter, const QRectF& bounds) {
        const Level& level = levelOf(m_bits);
        painter.surface(bounds, {{Ink::primary, 0.08}, Surface::capsule});
        painter.surface({0, 0, bounds.width() * level.fill, bounds.height()}, {level.tint, Surface::capsule});
    });
    Row{bar->fixedHeight(6)->wide(), m_verdict}.spacing(10).attachTo(this);
}

void Strength::setBits(double bits)
{
    m_bits = bits;
    // Cuts off the fraction, so 71.9 reads "Fair · 71 bits" and not 72, where Strong begins.
    m_verdict->setText(u"%1 · %2 bits"_s.arg(levelOf(bits).label).arg(int(bits)));
    update();
}

} // namespace parvalo
