#pragma once

#include <QColor>
#include <QList>
#include <QRectF>

class QImage;
class QPainter;

namespace parvalo {

/// One mark on a picture, in the picture's pixels.
struct Annotation {
    enum class Kind { arrow, box, highlight, step, blur };
    static constexpr size_t kindCount = size_t(Kind::blur) + 1;

    QRectF bounds() const { return QRectF(from, to).normalized(); }
    bool operator==(const Annotation&) const = default;

    Kind kind;
    QPointF from;
    QPointF to; ///< The head of an arrow, and the place of a step.
    QColor colour;
};

/// Paints the marks, with a painter whose units are the picture's pixels. Steps are numbered in their order.
///
/// A real blur or mosaic can be undone well enough to read text. So a blur only looks like one: it is opaque, and made
/// up from the colours around it without a look at any pixel that is to be hidden.
void paintAnnotations(QPainter& painter, const QImage& picture, const QList<Annotation>& marks);

/// The picture with the marks in its pixels.
QImage annotated(const QImage& picture, const QList<Annotation>& marks);

} // namespace parvalo
