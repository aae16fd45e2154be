#pragma once

#include <QAccessibleWidget>

// What the kit's painted controls tell a screen reader, where the interface that Qt would give them says too little.
namespace parvalo {

/// The kit's own interfaces are these, so that one made for a widget before it became a control can be told apart.
class KitInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

namespace Accessible {

/// Gives the widget the kit's interface from now on, and drops one that was made for it before.
void serve(QWidget* widget);
/// Tells a screen reader that what the control holds has changed.
void valueChanged(QWidget* widget, const QVariant& value);
/// Tells a screen reader that a checked state has changed, and moves its attention there when it asks to.
void checkedChanged(QWidget* widget, bool focused);
/// Moves a screen reader's attention to a part of the control that has the keyboard.
void focusMoved(QWidget* widget);

} // namespace Accessible

} // namespace parvalo
