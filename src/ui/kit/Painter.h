#pragma once

#include "ui/kit/Font.h"
#include "ui/kit/Surface.h"

#include <QPainter>

namespace parvalo {

/// Paints a widget smoothly, as faint as the widget is: disabled, or inside something that is faded.
class Painter : public QPainter {
public:
    enum class WhenDisabled { fade, stay };
    explicit Painter(QWidget* widget, WhenDisabled disabled = WhenDisabled::fade);

    void surface(const QRectF& bounds, const Surface& surface) { surface.paint(*this, bounds); }
    /// One line, cut with an ellipsis when it doesn't fit.
    void text(const QRectF& bounds, const QString& text, Font font, Ink ink, Qt::Alignment alignment = Qt::AlignCenter);
    /// Centred, in the size that goes with the font.
    void symbol(const QRectF& bounds, const QString& name, Font font, Ink ink);
    /// The mark of the keyboard focus, just inside the bounds.
    void focusRing(const QRectF& bounds, double radius);
};

/// The surfaces that the kit's controls and the style of Qt's own widgets share.
namespace Look {

inline constexpr int controlHeight = 26;
inline constexpr double controlRadius = 7;

Surface button(bool hovered, bool pressed);
Surface field(bool focused);
/// Menus, tool tips and popovers.
Surface floating(double radius);
/// The track of a switch that is off, which stands out from what is behind it at 3 : 1.
Ink switchOff();
/// Black or white, whichever can be read on the fill.
Ink textOn(Ink fill);
void paintCheckBox(QPainter& painter, const QRectF& bounds, bool on, Ink tint = Ink::accent);

} // namespace Look

} // namespace parvalo
