#pragma once

#include "ui/capture/AnnotateState.h"

namespace parvalo {

/// Shows the picture with its marks, and adds those that are dragged out on it.
class AnnotateCanvas : public Chain<AnnotateCanvas> {
public:
    explicit AnnotateCanvas(AnnotateState& state);

    /// Where the picture is shown.
    QRectF frame() const;

    // Of the next mark.
    Annotation::Kind kind = Annotation::Kind::arrow;
    QColor colour;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;
    /// The nearest point of the picture.
    QPointF inPicture(QPointF point) const;

    AnnotateState& m_state;
    std::optional<Annotation> m_dragged;
    QImage m_scaled;
};

} // namespace parvalo
