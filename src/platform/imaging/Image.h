#pragma once

#include <QImage>

#include <algorithm>
#include <functional>
#include <memory>

namespace vips {
class VImage;
}

namespace parvalo {

/// An sRGB colour. Its alpha is not premultiplied.
struct Pixel {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 alpha = 255;

    /// The nearest value that a channel can hold.
    static quint8 channel(float value) { return quint8(std::clamp(value, 0.0f, 255.0f) + 0.5f); }
    /// How bright it looks, from 0 to 255.
    float luma() const { return 0.2126f * red + 0.7152f * green + 0.0722f * blue; }
    /// This colour laid over another.
    Pixel over(Pixel below) const;
    /// With its alpha multiplied by a share from 0 to 1. What becomes invisible keeps no colour that could be
    /// recovered.
    Pixel faded(float share) const;

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel whitePixel{255, 255, 255, 255};
inline constexpr Pixel clearPixel{0, 0, 0, 0};

/// A picture in 8-bit sRGB, with or without alpha and without any metadata. (0, 0) is its top left corner.
///
/// It never changes, is cheap to copy and may be shared between threads. Operations only describe a new picture: its
/// pixels are computed, on all cores, when it is rendered or encoded. Failures are Problems.
class Image {
public:
    explicit Image(const QImage& bitmap);
    static Image filled(QSize size, Pixel colour);

    int width() const;
    int height() const;
    QSize size() const { return {width(), height()}; }
    QRect rect() const { return {0, 0, width(), height()}; }
    int longestEdge() const { return std::max(width(), height()); }
    bool hasAlpha() const;

    /// Computes the pixels now, so that using them several times costs nothing more. Can be cancelled.
    Image rendered() const;
    /// The same as a bitmap, in Format_RGBA8888 or, without alpha, Format_RGBX8888.
    QImage toQImage() const;

    Image cropped(const QRect& area) const;
    /// Stretched or shrunk smoothly to exactly that size.
    Image resized(QSize size) const;
    /// The same by picking pixels, so that edges stay hard.
    Image sampled(QSize size) const;
    /// Shrunk in proportion until no side is longer than the edge. It is never enlarged.
    Image fitted(int edge) const;
    /// Turned and mirrored as an EXIF orientation from 1 to 8 asks.
    Image oriented(int orientation) const;

    Image withAlpha() const;
    /// Laid over an opaque colour; the result has no alpha.
    Image flattened(Pixel background = whitePixel) const;
    /// Laid over another picture with its corner at that place. The result has the size of that picture.
    Image over(const Image& below, QPoint place) const;

    /// A Gaussian blur that doesn't fade the edges.
    Image blurred(double deviation) const;
    /// Square blocks of their average colour, in a grid that starts at the bottom left corner.
    Image pixelated(int block) const;

    /// Each pixel as the function makes it from the old one and its place. The function is kept, is called from several
    /// threads and must not throw. The alpha that it gives counts only when this picture has alpha.
    Image mapped(std::function<Pixel(Pixel, int x, int y)> function) const;
    /// Likewise, from the old pixel and the one at the same place in another picture of the same size.
    Image combined(const Image& other, std::function<Pixel(Pixel, Pixel)> function) const;

    // For the imaging layer itself.
    explicit Image(const vips::VImage& pixels);
    const vips::VImage& pixels() const { return *m_pixels; }

private:
    std::shared_ptr<const vips::VImage> m_pixels;
};

/// Each side times the factor, rounded, and at least one pixel.
QSize scaledSize(QSize size, double factor);
/// The size in proportion at which no side is longer than the edge. It is never larger than it was.
QSize fittedSize(QSize size, int edge);

} // namespace parvalo
