#pragma once

#include "ui/kit/Themed.h"

#include <QPointer>
#include <QTimer>

namespace parvalo {

/// A frameless window over all programs, as high as its content, that closes when the person turns to something else.
/// It stays for a panel, pop-up or sampler that it opened, and for files that are being dragged to it.
class FloatingPanel : public Themed {
    Q_OBJECT

public:
    /// Where the top left corner goes at that size. The panel is then kept on its screen.
    using Placement = std::function<QPoint(QSize)>;

    explicit FloatingPanel(const QString& title);

    /// The content has a fixed width. What was there before is discarded.
    void setContent(QWidget* content);
    void clearContent();
    /// Shows it on the screen of that point, and takes the keyboard.
    void present(QPoint near, Placement placement);
    /// Lets the person drag it by its background.
    void setMovable(bool movable) { m_movable = movable; }

Q_SIGNALS:
    void closed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// Why it is still open without the keyboard.
    enum class Excuse { none, ownWindow, mouseDown };

    void fit();
    void takeKeyboard();
    bool hasOwnWindowUp() const;
    void checkAttention();

    Box* m_frame = new Box;
    int m_width = 0;
    QPointer<QScreen> m_screen;
    Placement m_placement;
    bool m_movable = false;
    QTimer m_attention;
    Excuse m_excuse = Excuse::none;
};

} // namespace parvalo
