/*
 * Watches the drag events of the menu-bar item through an event filter and passes dropped local
 * files on. Entering highlights the item and starts a timer, which reveals more if the drag stays
 * for 450 ms; leaving or dropping stops it. The events end here, so the item's widget doesn't
 * handle them itself.
 */
#include "ui/menubar/StatusDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace parvalo {
namespace {

constexpr std::chrono::milliseconds timeToReveal{450};

/// Some programs don't say what they carry before the drop, and get the benefit of the doubt.
bool mayCarryFiles(const QMimeData* content)
{
    const QList<QUrl> urls = content->urls();
    return urls.isEmpty() || std::ranges::any_of(urls, &QUrl::isLocalFile);
}

} // namespace

StatusDrop::StatusDrop(QWidget* item, Actions actions)
    : QObject(item)
    , m_actions(std::move(actions))
{
    item->setAcceptDrops(true);
    item->installEventFilter(this);
    m_hover.setSingleShot(true);
    m_hover.setInterval(timeToReveal);
    m_hover.callOnTimeout(m_actions.reveal);
}

void StatusDrop::setHovering(bool hovering)
{
    if (hovering)
        m_hover.start();
    else
        m_hover.stop();
    m_actions.highlight(hovering);
}

bool StatusDrop::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    // A leave event isn't a QDropEvent, so it can't go through handle like the others.
    case QEvent::DragLeave: setHovering(false); return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: handle(static_cast<QDropEvent*>(event)); return true;
    default: return false;
    }
}

void StatusDrop::handle(QDropEvent* drag)
{
    // Only ever a copy: after a move, the file manager would delete the originals.
    if (!drag->possibleActions().testFlag(Qt::CopyAction) || !drag->mimeData()->hasUrls())
        return drag->ignore();
    if (drag->type() == QEvent::DragEnter && !mayCarryFiles(drag->mimeData()))
        return drag->ignore();
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    // Not on DragMove, which would restart the timer with each movement and put off the reveal.
    if (drag->type() == QEvent::DragEnter)
        setHovering(true);
    if (drag->type() != QEvent::Drop)
        return;

    setHovering(false);
    QList<QUrl> files = drag->mimeData()->urls();
    // One local file is enough to be let in, and so is an undeclared content, so the rest is
    // sorted out here.
    files.removeIf([](const QUrl& url) { return !url.isLocalFile(); });
    if (files.isEmpty())
        drag->ignore();
    else
        m_actions.receive(files);
}

} // namespace parvalo
