#pragma once

#include "ui/kit/Chain.h"

#include <QImage>

namespace parvalo {

class Label;
class Painter;
class Thumbnails;
class ToolState;

/// The page to be signed, on which the signature is dragged into place or moved with the arrow keys.
class SignArea : public Chain<SignArea> {
public:
    SignArea(ToolState& state, Thumbnails& thumbnails);

    // In this widget.
    QRect pageFrame() const;
    QRectF signatureFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void paintSignature(Painter& painter) const;
    void centreOn(QPointF position);

    ToolState& m_state;
    Thumbnails& m_thumbnails;
    int m_index = 0;
    QSizeF m_pageSize;
    QString m_date;
    QImage m_page;                    ///< Of the page, as last rendered.
    std::optional<QPointF> m_pressed; ///< Where the signature was taken hold of.
    bool m_dragging = false;
    Label* m_caption;
};

} // namespace parvalo
