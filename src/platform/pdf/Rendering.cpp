/*
 * Renders a page through a Reader that lives for one call, after turning its size and the scale
 * into whole pixels within limits.
 */
#include "platform/base/Problem.h"
#include "platform/pdf/Reader.h"

#include <QImage>

#include <cmath>

namespace parvalo::Pdf {
namespace {

int wholePixels(double length)
{
    constexpr double roundingError = 1e-6; // 842 × (2000 / 842) may fall just short of 2000.
    constexpr double longest = 32767;
    if (length > longest)
        throw Problem(u"Cannot rasterise page."_s);
    // A side of 0.4 pixels becomes 1, as a picture needs at least one.
    return std::max(int(length + roundingError), 1);
}

} // namespace

QImage Page::render(double scale) const
{
    const QSizeF scaled(size().width() * scale, size().height() * scale);
    if (scaled.isEmpty() || !std::isfinite(scaled.width() + scaled.height()))
        throw Problem(u"Invalid page size."_s);
    return Reader(*this, Layers::all).render(scale, {wholePixels(scaled.width()), wholePixels(scaled.height())});
}

QImage Page::thumbnail(QSize limit) const
{
    // The smaller ratio fits both sides: a page of 600 × 800 within 200 × 200 gets 0.25, so 150 ×
    // 200.
    return render(std::min(limit.width() / size().width(), limit.height() / size().height()));
}

} // namespace parvalo::Pdf
