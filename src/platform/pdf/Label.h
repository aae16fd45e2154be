#pragma once

#include "platform/base/Literals.h"

#include <QColor>

namespace parvalo::Pdf {

/// Text in any script, to be set in a box. It is made smaller where it wouldn't fit.
struct Label {
    enum class Layout { oneLine, wrapped };

    QString text;
    double fontSize = 12;
    bool isBold = false;
    QColor colour = Qt::black;
    Qt::AlignmentFlag alignment = Qt::AlignHCenter;
    /// One line stands in the middle of the box's height; wrapped lines start at its top.
    Layout layout = Layout::oneLine;
    QString family = u"Inter"_s;
    /// Above 0, the box is cut into this many cells with one character in each.
    int cells = 0;
};

} // namespace parvalo::Pdf
