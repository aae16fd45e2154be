#pragma once

#include "platform/base/Literals.h"

#include <QString>

namespace parvalo::Pdf {

/// Red, green, blue and opacity from 0 to 1, as a PDF file gives them.
struct Colour {
    /// Kept to 16 bits a channel, the precision at which a painter takes a colour.
    static Colour rgb(float red, float green, float blue, float alpha = 1)
    {
        const auto channel = [](float value) { return float(qRound(value * 0xffff)) / 0xffff; };
        return {channel(red), channel(green), channel(blue), channel(alpha)};
    }

    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    /// A file may give a channel beyond 0 to 1. The painter then keeps all four as half floats, not in 16 bits.
    bool isWide = false;
};

/// Text in any script, to be set in a box. It is made smaller where it wouldn't fit.
struct Label {
    enum class Layout { oneLine, wrapped };

    QString text;
    double fontSize = 12;
    bool isBold = false;
    Colour colour;
    Qt::AlignmentFlag alignment = Qt::AlignHCenter;
    /// One line stands in the middle of the box's height; wrapped lines start at its top.
    Layout layout = Layout::oneLine;
    QString family = u"Inter"_s;
    /// Above 0, the box is cut into this many cells with one character in each.
    int cells = 0;
};

} // namespace parvalo::Pdf
