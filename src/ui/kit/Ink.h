#pragma once

#include "platform/base/Tint.h"

#include <QColor>

namespace parvalo {

/// A colour by its meaning. It is looked up when it is painted, so it follows the appearance.
/// `Ink::secondary`, `Tint::blue` and `{Tint::blue, 0.15}` are all inks.
class Ink {
public:
    enum Role {
        clear,
        primary,   ///< Text. At a low opacity, the fill of quiet controls.
        secondary, ///< Text that explains.
        tertiary,  ///< Placeholders and quiet symbols.
        canvas,    ///< Windows and sheets.
        panel,     ///< Cards and tiles.
        well,      ///< Insets.
        separator,
        accent,
        white,
        black,
        disabled, ///< Text of controls that can't be used now.
    };
    static constexpr size_t roleCount = disabled + 1;

    Ink(Role role = clear, double opacity = 1);
    Ink(Tint tint, double opacity = 1);
    /// The same in both appearances.
    Ink(const QColor& fixed);

    /// With its opacity multiplied.
    Ink opacity(double factor) const;
    /// As a fill behind text: in each appearance deepened as far as white text on it needs to be read, unless it is
    /// bright enough for dark text.
    Ink solid() const;
    /// In the current appearance.
    QColor color() const;
    bool isClear() const { return color().alpha() == 0; }
    bool operator==(const Ink&) const = default;

private:
    QColor m_dark;
    QColor m_light;
};

} // namespace parvalo
