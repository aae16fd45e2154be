/*
 * Shows a result in the desktop's file manager, and falls back to sayWhere(), an alert with the
 * path, when that fails.
 */
#include "ui/shared/Reveal.h"

#include "platform/desktop/Workspace.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace parvalo::Reveal {
namespace {

void sayWhere(QWidget* owner, const QString& path)
{
    const Alert alert{.title = u"The folder can’t be shown"_s,
                      .text = u"No file manager answered. Copy the path to find it yourself:\n%1"_s.arg(path),
                      .buttons = {u"Copy path"_s, u"OK"_s}};
    Dialogs::alert(owner, alert, [path](int button) {
        // The index follows the order of `buttons` above, where "Copy path" comes first.
        if (button == 0)
            Clipboard::copy(path);
    });
}

} // namespace

void item(QWidget* owner, const QString& path)
{
    // The QPointer turns null if the owner is destroyed before the callback runs.
    Workspace::reveal({path}, [owner = QPointer(owner), path] { sayWhere(owner, path); });
}

void folder(QWidget* owner, const QString& path)
{
    if (!Workspace::open(path))
        sayWhere(owner, path);
}

} // namespace parvalo::Reveal
