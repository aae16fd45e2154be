#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"

// The small things that several utilities show.
namespace parvalo::Ui {

/// The row that holds a utility's one-line input.
Box* inputBar(Row row);
/// A line in the caption font that explains.
Label* footnote(const QString& text = {});
/// Bold, on a capsule.
Label* pill(const QString& text, Ink fill, QSize padding, Ink ink = Ink::primary);

/// Without a title or a border, and no higher than a line of text.
CopyButton* copyIcon(const QString& text = {});
/// Prominent, and pressed by Return.
CopyButton* defaultCopy(const QString& label = Labels::copy);
Button* generateAgain(Action generate);
/// Stays pressed while it is on; ask isChecked().
Button* pushToggle(const QString& title, bool on, Action onChange);

/// For background work that fails: puts the problem into the message, then refreshes the view.
Background::Failed showingProblem(Label* message, Action refresh);

} // namespace parvalo::Ui
