#pragma once

#include "ui/kit/Chain.h"
#include "ui/kit/Surface.h"

#include <QUrl>

namespace parvalo {

/// Lets a widget take drops. It belongs to the widget.
class DropTarget : public QObject {
public:
    /// `onDrop` answers whether it took the drop. Give the URLs to Intake::fromUrls.
    static DropTarget* forFiles(QWidget* widget, std::function<bool(const QList<QUrl>&)> onDrop);
    static DropTarget* forText(QWidget* widget, std::function<bool(const QString&)> onDrop);

    /// Called when a drag comes over the widget, and when it leaves or ends.
    DropTarget* onHover(std::function<void(bool targeted)> action);
    /// Lies over the widget while a drag does.
    DropTarget* highlight(const Surface& surface, int inset = 0);

    /// For text inputs, which would paste a file's address: leaves a drag of files to the target around them.
    static bool passOnFiles(QDragEnterEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DropTarget(QWidget* widget);
    void setTargeted(bool targeted);

    QWidget* m_widget;
    std::function<bool(const QList<QUrl>&)> m_onFiles;
    std::function<bool(const QString&)> m_onText;
    std::function<void(bool)> m_onHover;
    QWidget* m_highlight = nullptr;
    int m_inset = 0;
};

} // namespace parvalo
