/*
 * Lets a widget take dropped files or dropped text by filtering its events. forFiles() and
 * forText() each attach a target, owned by the widget, with one handler. eventFilter() then checks
 * what a drag carries, shows or hides the highlight through setTargeted(), and asks the handler
 * when the drop comes.
 */
#include "ui/kit/DropTarget.h"

#include "ui/kit/Layout.h"

#include <QDropEvent>
#include <QMimeData>

namespace parvalo {
namespace {

/// Always as a copy: after a move, the file manager would delete the originals.
void acceptAsCopy(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

DropTarget::DropTarget(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

DropTarget* DropTarget::forFiles(QWidget* widget, std::function<bool(const QList<QUrl>&)> onDrop)
{
    auto* target = new DropTarget(widget);
    target->m_onFiles = std::move(onDrop);
    return target;
}

DropTarget* DropTarget::forText(QWidget* widget, std::function<bool(const QString&)> onDrop)
{
    auto* target = new DropTarget(widget);
    target->m_onText = std::move(onDrop);
    return target;
}

DropTarget* DropTarget::onHover(std::function<void(bool)> action)
{
    m_onHover = std::move(action);
    return this;
}

DropTarget* DropTarget::highlight(const Surface& surface, int inset)
{
    m_inset = inset;
    m_highlight = (new Box)->surface(surface);
    m_highlight->setParent(m_widget);
    m_highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_highlight->hide();
    return this;
}

bool DropTarget::passOnFiles(QDragEnterEvent* event)
{
    // Only the first URL is examined; an empty list yields an empty URL, which is not a local
    // file. Ignoring the event lets Qt offer the drag to the parent widget.
    const bool carriesFiles = event->mimeData()->hasUrls() && event->mimeData()->urls().value(0).isLocalFile();
    if (carriesFiles)
        event->ignore();
    return carriesFiles;
}

void DropTarget::setTargeted(bool targeted)
{
    if (m_highlight) {
        // Worked out anew each time, as the widget may have been resized: an inset of 4 in 200 by
        // 100 leaves 192 by 92.
        m_highlight->setGeometry(m_widget->rect().adjusted(m_inset, m_inset, -m_inset, -m_inset));
        m_highlight->raise();
        m_highlight->setVisible(targeted);
    }
    if (m_onHover)
        m_onHover(targeted);
}

bool DropTarget::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragLeave)
        setTargeted(false);
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;

    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* content = drag->mimeData();
    // Dragged files often carry their paths as text too, so a text target refuses whatever has
    // URLs.
    const bool suits = m_onFiles ? content->hasUrls() : content->hasText() && !content->hasUrls();
    if (!suits || !m_widget->isEnabled())
        return false;
    if (type != QEvent::DragMove)
        setTargeted(type == QEvent::DragEnter);
    // The handler runs only for a drop; entering and moving are accepted without asking it. If it
    // returns false, the drop is ignored.
    if (type != QEvent::Drop || (m_onFiles ? m_onFiles(content->urls()) : m_onText(content->text())))
        acceptAsCopy(drag);
    else
        drag->ignore();
    return true;
}

} // namespace parvalo
