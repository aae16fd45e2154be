/*
 * Adds the filters that work on single pixels or their surroundings. `mapped` and `combined` wrap
 * a pixel function in a row function, which `computed` turns into a libvips operation that runs
 * when pixels are demanded. `blurred` and `pixelated` use libvips operations instead and save work
 * by computing a small intermediate picture in memory.
 */
#include "platform/imaging/Image.h"

#include "platform/imaging/Vips.h"

namespace parvalo {
namespace {

using vips::VImage;

/// A wider blur is done on a smaller copy, which looks the same and costs a fraction.
constexpr double widestDirectBlur = 2.5;
/// Where the bell curve is cut off, as a share of its peak.
constexpr double faintestBlurWeight = 0.02;

/// Fills a run of output pixels from the input's pixels at the same place.
using RowFunction = std::function<void(const quint8* input, quint8* output, int x, int y, int count)>;

// What `computeRegion` needs for as long as the output can still be computed.
struct RowSource {
    VImage input;
    RowFunction function;
};

// libvips calls this from several threads, for one piece of the output at a time. `sequence` is
// the thread's own region on the input, made by `vips_start_one`. A result other than 0 reports a
// failure.
int computeRegion(VipsRegion* output, void* sequence, void*, void* source, gboolean*)
{
    auto* input = static_cast<VipsRegion*>(sequence);
    const VipsRect& area = output->valid;
    // The input's pixels for this area exist only once they are prepared, so this comes before any
    // address is taken.
    if (vips_region_prepare(input, &area) != 0)
        return -1;
    for (int y = area.top; y < area.top + area.height; ++y) {
        static_cast<RowSource*>(source)->function(VIPS_REGION_ADDR(input, area.left, y),
                                                  VIPS_REGION_ADDR(output, area.left, y), area.left, y, area.width);
    }
    return 0;
}

VImage computed(const VImage& input, int bands, RowFunction function)
{
    const VImage output(vips_image_new());
    VipsImage* raw = output.get_image();
    // Generation happens after this function has returned, so the source is tied to the output's
    // life and not to this scope.
    RowSource* source = Vips::keepWith(output, RowSource{input, std::move(function)});
    if (vips_image_pipelinev(raw, VIPS_DEMAND_STYLE_THINSTRIP, input.get_image(), nullptr) != 0)
        throw vips::VError();
    // The pipeline call copies the input's header, including its bands. For `combined` the input
    // has the bands of both pictures, so the number is corrected before generation is set up.
    raw->Bands = bands;
    if (vips_image_generate(raw, vips_start_one, computeRegion, vips_stop_one, input.get_image(), source) != 0)
        throw vips::VError();
    return output;
}

Pixel load(const quint8* bytes, int bands)
{
    // Without a fourth band the pixel counts as opaque, and that byte isn't read, since it belongs
    // to the next pixel.
    return {bytes[0], bytes[1], bytes[2], bands == sizeof(Pixel) ? bytes[3] : quint8(255)};
}

void store(Pixel pixel, quint8* bytes, int bands)
{
    bytes[0] = pixel.red;
    bytes[1] = pixel.green;
    bytes[2] = pixel.blue;
    if (bands == sizeof(Pixel))
        bytes[3] = pixel.alpha;
}

VImage gaussian(const VImage& image, double deviation)
{
    return image.gaussblur(
        deviation, VImage::option()->set("min_ampl", faintestBlurWeight)->set("precision", VIPS_PRECISION_FLOAT));
}

} // namespace

Image Image::mapped(std::function<Pixel(Pixel, int, int)> function) const
{
    const int bands = pixels().bands();
    // Captures copies, as the rows are computed after this method has returned.
    const auto row = [=](const quint8* input, quint8* output, int x, int y, int count) {
        for (int index = 0; index < count; ++index, input += bands, output += bands)
            store(function(load(input, bands), x + index, y), output, bands);
    };
    return Vips::attempt([&] { return Image(computed(pixels(), bands, row)); });
}

Image Image::combined(const Image& other, std::function<Pixel(Pixel, Pixel)> function) const
{
    const int bands = pixels().bands();
    const int otherBands = other.pixels().bands();
    const auto row = [=](const quint8* input, quint8* output, int, int, int count) {
        for (int index = 0; index < count; ++index, input += bands + otherBands, output += bands)
            store(function(load(input, bands), load(input + bands, otherBands)), output, bands);
    };
    // Joining the bands puts both pixels side by side in one input: for four and three bands,
    // bytes 0 to 3 are this picture's and 4 to 6 the other's. The result keeps this picture's
    // bands.
    return Vips::attempt([&] { return Image(computed(pixels().bandjoin(other.pixels()), bands, row)); });
}

Image Image::blurred(double deviation) const
{
    // A deviation of 10 gives a reduction of 4, so a copy of a quarter of the size is blurred by
    // 2.5. Up to 2.5 the reduction is 1 and the picture keeps its size.
    const double reduction = std::max(deviation / widestDirectBlur, 1.0);
    const Image small = resized(scaledSize(size(), 1 / reduction));
    // A blur reads each pixel many times, so what it reads is computed once beforehand.
    const Image soft = Vips::attempt([&] {
        const auto blur = [&](const VImage& input) { return gaussian(input, deviation / reduction); };
        return Image(Vips::premultiplied(Vips::inMemory(small.pixels()), blur));
    });
    // Enlarging also reads pixels repeatedly, so the blurred copy is computed before it.
    return soft.size() == size() ? soft : soft.rendered().resized(size());
}

Image Image::pixelated(int block) const
{
    // Rounds up to whole blocks, so `block` must be at least 1. A height of 25 with blocks of 10
    // becomes 30.
    const auto wholeBlocks = [&](int length) { return (length + block - 1) / block * block; };
    const QSize grid(wholeBlocks(width()), wholeBlocks(height()));
    // The missing rows go on top, 5 in that example, which lines the grid up with the bottom edge.
    const int overhang = grid.height() - height();
    const auto average = [&](const VImage& input) {
        // Copies of the edge pixels fill the part outside the picture, so that cut blocks aren't
        // darkened by empty space. Shrinking then leaves one pixel a block.
        return input.embed(0, overhang, grid.width(), grid.height(), VImage::option()->set("extend", VIPS_EXTEND_COPY))
            .shrink(block, block);
    };
    return Vips::attempt([&] {
        // Each of these pixels is repeated over a whole block, so they are computed once.
        const VImage blocks = Vips::inMemory(Vips::premultiplied(pixels(), average));
        // Cropping takes off the added rows on top and columns on the right.
        return Image(blocks.zoom(block, block).crop(0, overhang, width(), height()));
    });
}

} // namespace parvalo
