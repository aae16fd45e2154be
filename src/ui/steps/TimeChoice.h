#pragma once

#include "model/OpCases.h"

namespace parvalo {

/// The time that is being chosen for a step: a length counted from the offset, or a point in the clip. In seconds.
struct TimeChoice {
    bool isLength() const { return op.isAny({Op::gif, Op::duration}); }
    /// Where in the clip the choice ends.
    double position() const { return isLength() ? value + offset : value; }
    /// The largest value that suits the clip.
    double upper() const;
    double sliderStart() const { return isLength() ? 1 : 0; }
    double sliderEnd() const;
    /// Takes the clip's length, and lowers a value that it has no room for.
    void fit(double clipLength);

    QString title() const;
    QString sliderTitle() const;

    Op op;
    double offset = 0;
    double value = 0;
    double total = 0; ///< 0 while it isn't known.
};

} // namespace parvalo
