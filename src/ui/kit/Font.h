/*
 * Describes a text style as three plain values that can be built at compile time. The named styles
 * are starting points, each modifier returns a changed copy, and the conversion to QFont makes the
 * real font at the end.
 */
#pragma once

#include <QFont>

namespace parvalo {

/// A text style: `Font::caption.bold()`, `Font::callout.mono()`, `Font(19).semibold()`.
struct Font {
    constexpr explicit Font(int points, QFont::Weight heaviness = QFont::Normal, bool fixedPitch = false)
        : size(points)
        , weight(heaviness)
        , monospaced(fixedPitch)
    {
    }

    // Only declared here, because Font is incomplete inside its own body; the definitions follow
    // the struct.
    static const Font largeTitle, title, title2, title3, headline, body, callout, subheadline, footnote, caption,
        caption2;

    constexpr Font light() const { return Font(size, QFont::Light, monospaced); }
    constexpr Font medium() const { return Font(size, QFont::Medium, monospaced); }
    constexpr Font semibold() const { return Font(size, QFont::DemiBold, monospaced); }
    constexpr Font bold() const { return Font(size, QFont::Bold, monospaced); }
    // Each modifier keeps what it doesn't set, so `bold().mono()` equals `mono().bold()`.
    constexpr Font mono() const { return Font(size, weight, true); }

    // Implicit, so that a Font can be passed straight to setFont().
    operator QFont() const;

    // Used as a pixel size by the conversion.
    int size;
    QFont::Weight weight;
    bool monospaced;
};

inline constexpr Font Font::largeTitle{26};
inline constexpr Font Font::title{22};
inline constexpr Font Font::title2{17};
inline constexpr Font Font::title3{15};
inline constexpr Font Font::headline{13, QFont::DemiBold};
inline constexpr Font Font::body{13};
inline constexpr Font Font::callout{12};
inline constexpr Font Font::subheadline{11};
inline constexpr Font Font::footnote{10};
inline constexpr Font Font::caption{10};
inline constexpr Font Font::caption2{10};

} // namespace parvalo
