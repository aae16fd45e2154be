#pragma once

#include <QAccessibleWidget>

#include <functional>

// What the kit's painted controls tell a screen reader, where the interface that Qt would give them says too little.
namespace parvalo {

/// The kit's own interfaces are these, so that one made for a widget before it became a control can be told apart.
class KitInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

namespace Accessible {

/// A control of the program's own that is dragged along a range, such as a handle: what a screen reader reads of it
/// and how it moves it.
struct Range {
    std::function<double()> value;
    std::function<double()> lowest;
    std::function<double()> highest;
    double step = 1;
    /// As a drag to there would.
    std::function<void(double)> moveTo;
    /// How the value reads, when not as a number.
    std::function<QString()> text;
};

/// Gives the widget the kit's interface from now on, and drops one that was made for it before.
void serve(QWidget* widget);
/// Makes it a slider to a screen reader, from now on.
void serveAsSlider(QWidget* widget, Range range);
/// Makes it an item of a list to a screen reader, from now on: one that is selected when that says so, and pressed as
/// a click presses it.
void serveAsOption(QWidget* widget, std::function<bool()> selected);
/// Makes it a branch of a tree to a screen reader, from now on: one that opens and closes, and is open when that says
/// so, pressed as a click presses it.
void serveAsBranch(QWidget* widget, std::function<bool()> open);
/// Tells a screen reader that the selection has moved to it. A reader follows it as it follows the keyboard, which
/// stays where it is, such as in a search field.
void selectionMoved(QWidget* widget);
/// Tells a screen reader that what the control holds has changed.
void valueChanged(QWidget* widget, const QVariant& value);
/// Tells a screen reader that a checked state has changed, and moves its attention there when it asks to.
void checkedChanged(QWidget* widget, bool focused);
/// Moves a screen reader's attention to a part of the control that has the keyboard.
void focusMoved(QWidget* widget);

} // namespace Accessible

} // namespace parvalo
