#pragma once

#include "ui/kit/Ink.h"

class QPainter;
class QRectF;

namespace parvalo {

/// A rounded background: `{Ink::panel, 14}`, or `Surface{{Tint::blue, 0.1}, 17}.outlined(Tint::blue).dashed(5, 5)`.
struct Surface {
    /// The radius of a capsule or a circle.
    static constexpr double capsule = 1000;
    enum class Fade { none, across, down, diagonal };

    Surface outlined(Ink ink, double width = 1) const;
    Surface dashed(double drawn, double leftOut) const;
    /// A gradient from the fill to this ink.
    Surface fadingTo(Ink ink, Fade direction = Fade::diagonal) const;

    void paint(QPainter& painter, const QRectF& bounds) const;
    bool operator==(const Surface&) const = default;

    Ink fill;
    double radius = 0;
    Ink stroke;
    double strokeWidth = 0;
    double dash = 0;
    double dashGap = 0;
    Ink fadeEnd;
    Fade fade = Fade::none;
};

} // namespace parvalo
