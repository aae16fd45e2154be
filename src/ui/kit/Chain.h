#pragma once

#include "platform/base/Literals.h"

#include <QWidget>

#include <functional>

namespace parvalo {

using Action = std::function<void()>;

namespace Ui {

/// Shown as plain text, whatever it holds. It also names a control that has no other name.
void setTip(QWidget* widget, const QString& text);
/// The accessible name, with the keys in it as a screen reader should say them.
void setName(QWidget* widget, const QString& name);
void setDescription(QWidget* widget, const QString& description);
/// Fades the widget with everything in it.
void setOpacity(QWidget* widget, double opacity);
double opacityOf(const QWidget* widget);
/// Like setVisible(), but a widget that isn't in a layout yet doesn't become a window.
void setShown(QWidget* widget, bool shown);
void setExpanding(QWidget* widget, Qt::Orientations directions);
/// Passed over by a screen reader, as suits a picture that only repeats what another control offers.
void setDecorative(QWidget* widget);

} // namespace Ui

/// Gives a kit widget the setters that all have in common. Each returns the widget, so they can be strung together
/// inside a layout, and they can be called again later.
template <class Self, class Base = QWidget>
class Chain : public Base {
public:
    // clang-format off
    Self* tip(const QString& text) { Ui::setTip(this, text); return self(); }
    /// The accessible name, by which tests find it too.
    Self* named(const QString& name) { Ui::setName(this, name); return self(); }
    /// What a screen reader says after the name: which one, where several have that name.
    Self* described(const QString& text) { Ui::setDescription(this, text); return self(); }
    Self* enabled(bool on) { this->setEnabled(on); return self(); }
    Self* shown(bool on) { Ui::setShown(this, on); return self(); }
    Self* faded(double opacity) { Ui::setOpacity(this, opacity); return self(); }

    Self* fixedWidth(int points) { this->setFixedWidth(points); return self(); }
    Self* fixedHeight(int points) { this->setFixedHeight(points); return self(); }
    Self* fixedSize(int wide, int high) { this->setFixedSize(wide, high); return self(); }
    Self* minWidth(int points) { this->setMinimumWidth(points); return self(); }
    Self* maxWidth(int points) { this->setMaximumWidth(points); return self(); }
    Self* minHeight(int points) { this->setMinimumHeight(points); return self(); }
    Self* maxHeight(int points) { this->setMaximumHeight(points); return self(); }
    /// Takes the free width.
    Self* wide() { Ui::setExpanding(this, Qt::Horizontal); return self(); }
    /// Takes the free height.
    Self* tall() { Ui::setExpanding(this, Qt::Vertical); return self(); }
    // clang-format on

protected:
    Self* self() { return static_cast<Self*>(this); }
};

} // namespace parvalo
