#pragma once

#include "platform/richtext/Document.h"

#include <QTextLayout>

#include <functional>

namespace parvalo::RichText {

/// Qt's font sizes are whole pixels, so text is set in units this many times finer than a point.
inline constexpr double unitsPerPoint = 20;

/// One line of a paragraph, ready to be painted. Its lengths are in those units.
struct SetLine {
    struct PlacedPicture {
        std::shared_ptr<const Picture> picture;
        QRectF area;
    };

    double height = 0;
    std::shared_ptr<const QTextLayout> layout;
    int number = 0;
    std::shared_ptr<const QTextLayout> label; ///< On the first line of a list item.
    QList<PlacedPicture> pictures;
};

/// Breaks a paragraph into lines of a width in points, and hands them over in order. Each lies at the origin.
void typeset(const Paragraph& paragraph, double width, const std::function<void(const SetLine&)>& use);

} // namespace parvalo::RichText
