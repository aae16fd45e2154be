/*
 * Wraps libvips pictures as immutable values of three or four 8-bit bands, the fourth being alpha.
 * Bitmaps enter through `pixelsOf`, which brings them to sRGB and tightly packed rows, and leave
 * through `toQImage`. The operations in between mostly add a step to a lazy pipeline, so failures
 * in computing may only show when the pixels are asked for. Calls into libvips that can throw run
 * inside `Vips::attempt`.
 */
#include "platform/imaging/Image.h"

#include "platform/imaging/Vips.h"

#include <QColorSpace>

#include <cmath>

namespace parvalo {
namespace {

using vips::VImage;

constexpr int colourBands = 3;

VImage asSrgb(const VImage& image)
{
    return image.copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

VImage viewOf(const QImage& bitmap)
{
    // libvips neither copies nor owns this memory, so the bitmap must outlive the view. Its rows
    // must be packed without gaps, at four bytes a pixel. `toQImage` also writes through such a
    // view, which is why the const is cast away.
    return VImage::new_from_memory(const_cast<uchar*>(bitmap.constBits()), bitmap.sizeInBytes(), bitmap.width(),
                                   bitmap.height(), sizeof(Pixel), VIPS_FORMAT_UCHAR);
}

VImage pixelsOf(const QImage& bitmap)
{
    if (bitmap.isNull())
        throw vips::VError("no bitmap");
    QImage own = bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    // A bitmap laid over foreign memory can have longer rows, which the view can't express. A copy
    // has packed ones.
    if (own.bytesPerLine() != own.width() * qsizetype(sizeof(Pixel)))
        own = own.copy();
    // A bitmap without a colour space is taken to be sRGB already.
    if (own.colorSpace().isValid())
        own.convertToColorSpace(QColorSpace::SRgb);

    const VImage view = viewOf(own);
    // The pixels are read long after this function returns, so the bitmap has to live as long as
    // the view.
    Vips::keepWith(view, own);
    return asSrgb(own.hasAlphaChannel() ? view : view.extract_band(0, VImage::option()->set("n", colourBands)));
}

} // namespace

Pixel Pixel::over(Pixel below) const
{
    // Besides being quick, this keeps `total` above zero for the division below.
    if (alpha == 255 || alpha == 0)
        return alpha == 0 ? below : *this;
    // What the top lets through of the lower alpha. A red of 200 with alpha 51 over an opaque 100
    // gives 255 * 0.8 = 204 showing, a total of 255 and (200 * 51 + 100 * 204) / 255 = 120.
    const float showing = below.alpha * (1 - alpha / 255.0f);
    const float total = alpha + showing;
    const auto mixed = [&](quint8 top, quint8 bottom) { return channel((top * alpha + bottom * showing) / total); };
    return {mixed(red, below.red), mixed(green, below.green), mixed(blue, below.blue), channel(total)};
}

Pixel Pixel::faded(float share) const
{
    const quint8 left = channel(alpha * share);
    return left == 0 ? clearPixel : Pixel{red, green, blue, left};
}

QSize scaledSize(QSize size, double factor)
{
    // A thin picture keeps at least one pixel: 1000 by 3 at a factor of 0.1 becomes 100 by 1.
    const auto scaled = [&](int side) { return std::max(int(std::lround(side * factor)), 1); };
    return {scaled(size.width()), scaled(size.height())};
}

QSize fittedSize(QSize size, int edge)
{
    const int longest = std::max(size.width(), size.height());
    return longest <= edge ? size : scaledSize(size, double(edge) / longest);
}

Image::Image(const VImage& pixels)
    : m_pixels(std::make_shared<const VImage>(pixels))
{
}

Image::Image(const QImage& bitmap)
    : Image(Vips::attempt([&] { return pixelsOf(bitmap); }))
{
}

Image Image::filled(QSize size, Pixel colour)
{
    // The number of values sets the number of bands, so an opaque colour gives a picture without
    // alpha.
    std::vector<double> values{double(colour.red), double(colour.green), double(colour.blue)};
    if (colour.alpha != 255)
        values.push_back(colour.alpha);
    return Vips::attempt(
        [&] { return Image(asSrgb(VImage::black(size.width(), size.height()).new_from_image(values))); });
}

int Image::width() const
{
    return pixels().width();
}

int Image::height() const
{
    return pixels().height();
}

bool Image::hasAlpha() const
{
    return pixels().bands() > colourBands;
}

Image Image::rendered() const
{
    return Vips::attempt([&] { return Image(Vips::inMemory(pixels())); });
}

QImage Image::toQImage() const
{
    return Vips::attempt([&] {
        QImage bitmap(size(), hasAlpha() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
        if (bitmap.isNull())
            throw vips::VError("no memory");
        // The view has four bands, so an opaque picture gets an alpha of 255 first, which also
        // fills the unused byte of RGBX8888.
        Vips::cancellably(withAlpha().pixels(), [&](const VImage& own) { return own.write(viewOf(bitmap)); });
        return bitmap;
    });
}

Image Image::cropped(const QRect& area) const
{
    return Vips::attempt([&] { return Image(pixels().crop(area.x(), area.y(), area.width(), area.height())); });
}

Image Image::resized(QSize size) const
{
    return Vips::attempt([&] { return Image(Vips::resize(pixels(), size)); });
}

Image Image::sampled(QSize size) const
{
    return Vips::attempt([&] {
        // Each new pixel takes the old one under its centre. From four columns to two the step is
        // 2, so the centres 0.5 and 1.5 land on columns 1 and 3. The cast cuts the fraction off,
        // which keeps the place inside the picture.
        const std::vector steps{double(width()) / size.width(), double(height()) / size.height()};
        const VImage centres = ((VImage::xyz(size.width(), size.height()) + 0.5) * steps).cast(VIPS_FORMAT_INT);
        const auto nearest = vips::VInterpolate::new_from_name("nearest");
        return Image(
            pixels().mapim(centres, VImage::option()->set("interpolate", nearest)->set("premultiplied", true)));
    });
}

Image Image::fitted(int edge) const
{
    return resized(fittedSize(size(), edge));
}

Image Image::oriented(int orientation) const
{
    return Vips::attempt([&] { return Image(Vips::orient(pixels(), orientation)); });
}

Image Image::withAlpha() const
{
    return hasAlpha() ? *this : Vips::attempt([&] { return Image(pixels().bandjoin_const({255})); });
}

Image Image::flattened(Pixel background) const
{
    if (!hasAlpha())
        return *this;
    // `mapped` keeps the alpha band. Over an opaque background it is 255 everywhere, so dropping
    // it afterwards loses nothing.
    const Image opaque = mapped([=](Pixel pixel, int, int) { return pixel.over(background); });
    return Vips::attempt(
        [&] { return Image(opaque.pixels().extract_band(0, VImage::option()->set("n", colourBands))); });
}

Image Image::over(const Image& below, QPoint place) const
{
    // The part that both share, in the lower picture's coordinates. The place may be negative: a
    // picture 10 wide at x = -4 covers columns 0 to 5, and its own columns from 4 on are used.
    const QRect area = rect().translated(place) & below.rect();
    if (area.isEmpty())
        return below;

    Image patch = cropped(area.translated(-place));
    // Called on the lower picture, so that the patch gets that picture's bands and `insert` leaves
    // its alpha as present or absent as before. Two opaque pictures need no mixing.
    if (hasAlpha() || below.hasAlpha())
        patch = below.cropped(area).combined(patch, [](Pixel bottom, Pixel top) { return top.over(bottom); });
    return Vips::attempt([&] { return Image(below.pixels().insert(patch.pixels(), area.x(), area.y())); });
}

} // namespace parvalo
