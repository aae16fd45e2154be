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
/// The text with its keys as Linux names them, for a screen reader, which would say the signs: "Undo (⇧⌘Z)" is
/// "Undo (Ctrl+Shift+Z)", and a sign alone is its key's name.
QString spoken(const QString& text);

} // namespace parvalo::Keys
