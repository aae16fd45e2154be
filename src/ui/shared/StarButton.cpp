/*
 * Draws a star that is filled while its id is among the stored pins, and toggles the favourite on
 * a click.
 */
#include "ui/shared/StarButton.h"

#include "platform/base/Settings.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Favourites.h"

namespace parvalo {

StarButton::StarButton(const QString& id, const QString& title)
    : m_id(id)
{
    setAccessibleDescription(title);
    plain()->styled(Font(13).semibold())->fixedSize(26, 26)->onClick([id] { Favourites::toggle(id); });
    // The click handler doesn't redraw anything itself. This observer does, so a change made
    // elsewhere also reaches the star.
    Settings::pins.observe(this, [this] { refresh(); });
    refresh();
}

bool StarButton::isOn() const
{
    return Pins::stored().contains(m_id);
}

void StarButton::refresh()
{
    // The label's colour rather than white, which would vanish on a light row.
    if (isOn())
        symbol(u"star.fill"_s)->ink({Ink::primary, 0.78})->tip(Labels::removeFromFavourites);
    else
        symbol(u"star"_s)->ink({Ink::secondary, 0.7})->tip(Labels::addToFavourites);
}

} // namespace parvalo
