#pragma once

#include <QRectF>

namespace parvalo::Pdf {

/// An affine map of the plane, as a PDF file writes it: [a b c d e f] takes (x, y) to (ax + cy + e, bx + dy + f).
///
/// It keeps the drawing libraries out of work that only moves pages. Products, inverses and bounding boxes are worked
/// out in the same steps as the painter's own transform does, so that a file says the same numbers either way.
class Matrix {
public:
    constexpr Matrix() = default;
    constexpr Matrix(double m11, double m12, double m21, double m22, double dx, double dy)
        : m_11(m11)
        , m_12(m12)
        , m_21(m21)
        , m_22(m22)
        , m_dx(dx)
        , m_dy(dy)
    {
    }

    constexpr double m11() const { return m_11; }
    constexpr double m12() const { return m_12; }
    constexpr double m21() const { return m_21; }
    constexpr double m22() const { return m_22; }
    constexpr double dx() const { return m_dx; }
    constexpr double dy() const { return m_dy; }

    /// This map, then the other.
    Matrix operator*(const Matrix& then) const;
    /// The identity when it has none.
    Matrix inverted() const;
    QPointF map(QPointF point) const;
    /// The smallest box that holds the mapped box.
    QRectF mapRect(const QRectF& box) const;

private:
    /// What the map does at most, in the order in which the cheaper ways of working it out apply.
    enum class Kind { identity, translation, scaling, rotation };
    Kind kind() const;

    double m_11 = 1;
    double m_12 = 0;
    double m_21 = 0;
    double m_22 = 1;
    double m_dx = 0;
    double m_dy = 0;
};

} // namespace parvalo::Pdf
