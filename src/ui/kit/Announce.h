#pragma once

#include <functional>

class QAccessibleEvent;
class QString;
class QWidget;

/// How a screen reader hears what has just happened out of its sight: a run that ended, failed or was cancelled. A
/// widget that can announce is a notification to assistive technology, announced with an alert event, and its name
/// (a label's text) is what is said.
namespace parvalo::Announce {

/// Makes it one that can announce, as it is built.
void asAlert(QWidget* widget);
/// Says its text now, also when it was already shown with the same words.
void now(QWidget* alert);
/// Says the words now from the widget's window, for a change that shows otherwise than in words, such as a step that
/// appears in a list, or that shows where the window no longer is, such as a sheet that has closed.
void say(QWidget* near, const QString& words);

/// Passes it on to assistive technology: the kit's controls send what they say through here too.
void send(QAccessibleEvent& event);
/// Hears each alert and each other event that the kit sends, also where Qt drops it because no screen reader listens.
/// Tests put theirs in place; an empty one removes it.
void setListener(std::function<void(QAccessibleEvent&)> listener);

} // namespace parvalo::Announce
