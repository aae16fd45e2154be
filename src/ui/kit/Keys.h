#pragma once

#include "ui/kit/Chain.h"

class QKeyEvent;

/// Keyboard shortcuts, written as the texts write them: "⌘F", "⇧⌘Z", "⌘Return". ⌘ is Ctrl, ⌥ is Alt and ⌃ is Meta.
namespace parvalo::Keys {

QKeySequence sequence(QString keys);
/// Works in the owner's window while the owner is shown and enabled, so not while a sheet covers it.
void bind(QWidget* owner, const QString& keys, Action action);
/// Return or Enter, without a modifier.
bool isReturn(const QKeyEvent* event);

} // namespace parvalo::Keys
