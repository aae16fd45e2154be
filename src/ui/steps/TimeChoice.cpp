/*
 * Works out the limits and wording for choosing a time in a clip, which is either a position or a
 * length.
 */
#include "ui/steps/TimeChoice.h"

#include "model/OpCases.h"
#include "platform/base/Literals.h"

#include <cmath>

namespace parvalo {
namespace {
constexpr double longestGif = 30;
}

double TimeChoice::upper() const
{
    // At the end itself there is no frame to take and nothing left to keep.
    if (!isLength())
        return total > 0 ? std::ceil(total) - 1 : 1;
    // A total of 60 with an offset of 10 leaves 50, which a GIF cuts to 30. An offset past the end
    // still leaves 1.
    const double room = std::max(1.0, total - offset);
    return op == Op::gif ? std::min(room, longestGif) : room;
}

double TimeChoice::sliderEnd() const
{
    // With room for just 1, a length slider still runs to 2, so its end can lie beyond `upper()`.
    return isLength() ? std::max(upper(), 2.0) : upper();
}

void TimeChoice::fit(double clipLength)
{
    // Set before the value is limited, because `upper()` reads it.
    total = clipLength;
    value = std::min(value, upper());
}

QString TimeChoice::title() const
{
    switch (op) {
    case Op::gif: return u"Choose how long the GIF runs"_s;
    case Op::duration: return u"Choose how much to keep"_s;
    case Op::frame: return u"Choose the frame"_s;
    default: return u"Choose where to start"_s;
    }
}

QString TimeChoice::sliderTitle() const
{
    if (isLength())
        return u"Length"_s;
    return op == Op::frame ? u"Frame at"_s : u"Start at"_s;
}

} // namespace parvalo
