#pragma once

#include <QTimer>
#include <QUrl>

class QDropEvent;
class QWidget;

namespace parvalo {

/// Takes drags of files on the menu-bar item. It belongs to the item's widget.
class StatusDrop : public QObject {
public:
    struct Actions {
        std::function<void(bool)> highlight;
        std::function<void()> reveal; ///< A drag has rested on the item.
        std::function<void(const QList<QUrl>&)> receive;
    };

    StatusDrop(QWidget* item, Actions actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovering(bool hovering);
    void handle(QDropEvent* drag);

    Actions m_actions;
    QTimer m_hover;
};

} // namespace parvalo
