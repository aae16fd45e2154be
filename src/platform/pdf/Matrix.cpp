/*
 * Multiplies, inverts and applies affine maps with the simplest formula that their entries allow.
 * Each operation first asks kind() what the map does, and the switch leaves only the general case
 * to the code below it. Entries that differ from 0 or 1 by no more than qFuzzyIsNull() forgives
 * count as exact, so the short formulas drop such remainders.
 */
#include "platform/pdf/Matrix.h"

#include <QtNumeric>

#include <algorithm>

namespace parvalo::Pdf {

// The tests run from the most general kind down, as each result relies on the earlier tests having
// found nothing. [2 0 0 2 5 0] is a scaling although it also moves, and a shear counts as a
// rotation.
Matrix::Kind Matrix::kind() const
{
    if (!qFuzzyIsNull(m_12) || !qFuzzyIsNull(m_21))
        return Kind::rotation;
    if (!qFuzzyIsNull(m_11 - 1) || !qFuzzyIsNull(m_22 - 1))
        return Kind::scaling;
    if (!qFuzzyIsNull(m_dx) || !qFuzzyIsNull(m_dy))
        return Kind::translation;
    return Kind::identity;
}

Matrix Matrix::operator*(const Matrix& then) const
{
    const Kind thenKind = then.kind();
    if (thenKind == Kind::identity)
        return *this;
    const Kind ownKind = kind();
    if (ownKind == Kind::identity)
        return then;
    // The more general of the two kinds decides, which relies on the order of the enumerators. The
    // order of the factors matters: moving by 5 and then doubling gives a dx of 5 * 2 = 10, while
    // doubling first leaves it at 5.
    switch (std::max(ownKind, thenKind)) {
    case Kind::identity:
    case Kind::translation: return {1, 0, 0, 1, m_dx + then.m_dx, m_dy + then.m_dy};
    case Kind::scaling:
        return {m_11 * then.m_11, 0, 0, m_22 * then.m_22, m_dx * then.m_11 + then.m_dx, m_dy * then.m_22 + then.m_dy};
    case Kind::rotation: break;
    }
    return {m_11 * then.m_11 + m_12 * then.m_21,
            m_11 * then.m_12 + m_12 * then.m_22,
            m_21 * then.m_11 + m_22 * then.m_21,
            m_21 * then.m_12 + m_22 * then.m_22,
            m_dx * then.m_11 + m_dy * then.m_21 + then.m_dx,
            m_dx * then.m_12 + m_dy * then.m_22 + then.m_dy};
}

Matrix Matrix::inverted() const
{
    switch (kind()) {
    case Kind::identity: return {};
    case Kind::translation: return {1, 0, 0, 1, -m_dx, -m_dy};
    // For x' = 2x + 6, the inverse has the factor 0.5 and the offset -6 * 0.5 = -3.
    case Kind::scaling: {
        if (qFuzzyIsNull(m_11) || qFuzzyIsNull(m_22))
            return {};
        const double m11 = 1. / m_11;
        const double m22 = 1. / m_22;
        return {m11, 0, 0, m22, -m_dx * m11, -m_dy * m22};
    }
    case Kind::rotation: break;
    }
    // The adjoint over the determinant, with the third column of a plane map, (0, 0, 1), spelled out.
    constexpr double m13 = 0;
    constexpr double m23 = 0;
    constexpr double m33 = 1;
    const double determinant =
        m_11 * (m33 * m_22 - m_dy * m23) - m_21 * (m33 * m_12 - m_dy * m13) + m_dx * (m23 * m_12 - m_22 * m13);
    // Nothing tells the caller that the identity stands for a missing inverse here. The test is
    // absolute, so a map that shrinks areas to almost nothing ends here too.
    if (qFuzzyIsNull(determinant))
        return {};
    Matrix adjoint(m_22 * m33 - m23 * m_dy, m13 * m_dy - m_12 * m33, m23 * m_dx - m_21 * m33, m_11 * m33 - m13 * m_dx,
                   m_21 * m_dy - m_22 * m_dx, m_12 * m_dx - m_11 * m_dy);
    const double factor = 1 / determinant;
    // A plain quarter turn, [0 1 -1 0 0 0], has the determinant 1, so its adjoint is already the
    // inverse.
    if (factor == 1.)
        return adjoint;
    for (double* entry : {&adjoint.m_11, &adjoint.m_12, &adjoint.m_21, &adjoint.m_22, &adjoint.m_dx, &adjoint.m_dy})
        *entry *= factor;
    return adjoint;
}

QPointF Matrix::map(QPointF point) const
{
    const double x = point.x();
    const double y = point.y();
    switch (kind()) {
    case Kind::identity: return point;
    case Kind::translation: return {x + m_dx, y + m_dy};
    case Kind::scaling: return {m_11 * x + m_dx, m_22 * y + m_dy};
    case Kind::rotation: break;
    }
    return {m_11 * x + m_21 * y + m_dx, m_12 * x + m_22 * y + m_dy};
}

QRectF Matrix::mapRect(const QRectF& box) const
{
    switch (kind()) {
    case Kind::identity:
    case Kind::translation: return box.translated(m_dx, m_dy);
    case Kind::scaling: {
        double x = m_11 * box.x() + m_dx;
        double y = m_22 * box.y() + m_dy;
        double width = m_11 * box.width();
        double height = m_22 * box.height();
        // A negative factor mirrors the box, and its origin has to move to the other edge. With
        // the factor -1 and the offset 100, x = 10 and width 20 first give 90 and -20, then 70 and
        // 20.
        if (width < 0) {
            width = -width;
            x -= width;
        }
        if (height < 0) {
            height = -height;
            y -= height;
        }
        return {x, y, width, height};
    }
    case Kind::rotation: break;
    }
    // After a turn or a shear, any corner may be the outermost one, so all four are mapped. The
    // quarter turn [0 1 -1 0 0 0] takes a box of 200 by 100 at the origin to x = -100, y = 0, 100
    // wide and 200 high.
    const QPointF corners[] = {map(box.topLeft()), map({box.x() + box.width(), box.y()}),
                               map({box.x() + box.width(), box.y() + box.height()}),
                               map({box.x(), box.y() + box.height()})};
    double left = corners[0].x();
    double top = corners[0].y();
    double right = left;
    double bottom = top;
    for (const QPointF& corner : corners) {
        left = qMin(left, corner.x());
        right = qMax(right, corner.x());
        top = qMin(top, corner.y());
        bottom = qMax(bottom, corner.y());
    }
    return {left, top, right - left, bottom - top};
}

} // namespace parvalo::Pdf
