#pragma once

#include <QStringView>

#include <optional>

namespace parvalo {

/// An opaque sRGB colour, each part from 0 to 255.
struct Colour {
    int red;
    int green;
    int blue;

    bool operator==(const Colour&) const = default;
};

namespace DeveloperTools {

/// Reads "#3988ED", "f80" or "57, 136, 237".
std::optional<Colour> colour(QStringView text);

} // namespace DeveloperTools
} // namespace parvalo
