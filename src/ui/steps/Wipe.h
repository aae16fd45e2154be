#pragma once

#include "ui/kit/Chain.h"

#include <QImage>

namespace parvalo {

/// One picture over another, with a divider to drag: before on its left and after on its right.
class Wipe : public Chain<Wipe> {
public:
    /// Without a before picture there is no divider. `onDrag` is given its place, from 0 to 1.
    Wipe(const QImage& before, const QImage& after, std::function<void(double)> onDrag);

    void setFraction(double fraction);
    QSize sizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// A picture on its dark ground, kept at the view's size so that dragging scales nothing.
    struct Layer {
        const QImage& framed(QSize size, double pixelRatio);

        QImage picture;
        QImage cache;
    };

    Layer m_before;
    Layer m_after;
    std::function<void(double)> m_onDrag;
    double m_fraction = 0;
};

} // namespace parvalo
