/*
 * Turns a picture's size and the resize options into the new size, using one scale for both sides
 * so that the proportion holds apart from rounding.
 */
#include "ui/tools/ImageSize.h"

#include <cmath>

namespace parvalo::ImageSize {
namespace {

double scaleOf(QSizeF size, const ToolOptions& options)
{
    using enum ToolOptions::Fit;
    const auto target = double(options.size);
    switch (options.fit) {
    case longest: return std::min(target / std::max(size.width(), size.height()), 1.0);
    case percent: return double(options.percent) / 100;
    case width: return target / size.width();
    case height: return target / size.height();
    }
    Q_UNREACHABLE();
}

} // namespace

std::optional<QSize> after(QSize size, const ToolOptions& options)
{
    if (size.isEmpty())
        return {};
    const double scale = scaleOf(size, options);
    // A thin picture keeps at least one pixel a side: 4000 x 2 with a longest side of 800 scales
    // by 0.2, and the height of 0.4 would round to 0.
    const double width = std::max(std::round(size.width() * scale), 1.0);
    const double height = std::max(std::round(size.height() * scale), 1.0);
    // Tested as double, before the casts: a fit by width or height can enlarge, and 1 x 100000 at
    // a width of 30000 would be 3,000,000,000 high, too much for an int.
    if (std::max(width, height) > std::numeric_limits<int>::max())
        return {};
    return QSize(int(width), int(height));
}

} // namespace parvalo::ImageSize
