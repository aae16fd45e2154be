/*
 * Sorts start arguments into files and draft links, and passes both to the launcher. item puts one
 * argument into a form that open can take, which tells the two kinds apart again. Drafts are
 * handed over one by one as they are read, files together at the end, and failures are gathered
 * for alerts after that.
 */
#include "ui/app/Opening.h"

#include "entry/DraftLink.h"
#include "platform/base/Problem.h"
#include "platform/base/Regex.h"
#include "ui/kit/Dialogs.h"
#include "ui/shared/Launcher.h"
#include "ui/shared/Windows.h"

#include <QFileInfo>
#include <QUrl>

namespace parvalo::Opening {
namespace {

// A scheme needs "://" after it, so "notes.txt" and "a:b" both count as files.
bool isLink(const QString& text)
{
    return Regex(u"^[A-Za-z][A-Za-z0-9+.-]*://"_s).first(text).has_value();
}

Launcher::Request requestFor(const Bridge::Draft& draft)
{
    QString note = u"Drafted by %1. Check the steps, add files and run."_s.arg(draft.from);
    if (!draft.note.isEmpty())
        note += u" “%1”"_s.arg(draft.note);
    return {.recipe = draft.recipe, .note = note};
}

} // namespace

QString item(const QString& argument)
{
    // This test comes before isLink, which would match a file URL too and leave it as a link.
    if (argument.startsWith(u"file://"))
        return QUrl(argument).toLocalFile();
    return isLink(argument) ? argument : QFileInfo(argument).absoluteFilePath();
}

void open(const QStringList& items, QWidget* mainWindow)
{
    QStringList files;
    QStringList failures;
    for (const QString& item : items) {
        if (item.startsWith(u'/') || !isLink(item)) {
            files.append(item);
            continue;
        }
        // The catch is inside the loop, so one unreadable draft does not hold up the items after
        // it.
        try {
            Launcher::shared().draft(requestFor(Bridge::draft(item)));
        } catch (const Problem& problem) {
            failures.append(problem.errorDescription);
        }
    }
    if (files.isEmpty())
        Windows::shared().showMain();
    else
        Launcher::shared().hand(files);
    // Once the window has opened its sheets, so that the alerts lie on top.
    const auto alert = [=] {
        for (const QString& failure : failures)
            Dialogs::alert(mainWindow, {u"Couldn't open this draft"_s, failure});
    };
    QMetaObject::invokeMethod(mainWindow, alert, Qt::QueuedConnection);
}

} // namespace parvalo::Opening
