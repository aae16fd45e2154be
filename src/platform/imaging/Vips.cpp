#include "platform/imaging/Vips.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

#include <malloc.h>

namespace parvalo::Vips {
namespace {

constexpr int largeBuffer = 64 << 10;
/// Each worker thread would otherwise get a heap of its own, and keep what it freed there for itself: over a long
/// batch, the workers' turns at the tiles land differently, and dozens of heaps each grow to their own peak.
constexpr int sharedHeaps = 2;

/// When a strip of a file can't be read, the library often just paints it black, logs a warning and reports success.
std::atomic<quint64> lostStrips = 0;
std::shared_mutex readingMutex;

void noteLostStrips(const char*, GLogLevelFlags, const char* message, void*)
{
    const std::string domain = "vips" + std::to_string(vips_version(0)) + '.' + std::to_string(vips_version(1));
    const std::string_view pattern = g_dgettext(domain.c_str(), "error in tile %d x %d");
    if (std::string_view(message).starts_with(pattern.substr(0, pattern.find('%'))))
        ++lostStrips;
}

/// Nothing when a strip was lost meanwhile, of this file or another.
std::optional<VImage> readWithoutLoss(const std::function<VImage()>& load)
{
    const quint64 before = lostStrips;
    const VImage image = inMemory(load());
    return lostStrips == before ? std::optional(image) : std::nullopt;
}

/// The resampler shrinks the height first, and holds hundreds of rows for that. Those of a very wide picture are
/// averaged down beforehand, a few at a time.
VImage narrowed(const VImage& image, int width)
{
    constexpr int veryWide = 16384;
    constexpr int stripHeight = 8;
    const int factor = image.width() / (2 * width);
    if (image.width() < veryWide || factor < 2)
        return image;
    return image.shrinkh(factor).linecache(
        VImage::option()->set("tile_height", stripHeight)->set("access", VIPS_ACCESS_SEQUENTIAL));
}

VImage shrink(const VImage& image, QSize size)
{
    if (size == QSize(image.width(), image.height()))
        return image;
    return image.resize(double(size.width()) / image.width(),
                        VImage::option()->set("vscale", double(size.height()) / image.height()));
}

/// Not through resize(), which moves an enlarged picture by half a pixel.
VImage enlarge(const VImage& image, QSize size)
{
    if (size == QSize(image.width(), image.height()))
        return image;
    return image.affine({double(size.width()) / image.width(), 0, 0, double(size.height()) / image.height()},
                        VImage::option()
                            ->set("interpolate", vips::VInterpolate::new_from_name("bicubic"))
                            ->set("oarea", std::vector{0, 0, size.width(), size.height()})
                            ->set("idx", 0.5)
                            ->set("idy", 0.5)
                            ->set("odx", -0.5)
                            ->set("ody", -0.5)
                            ->set("extend", VIPS_EXTEND_COPY)
                            ->set("premultiplied", true));
}

} // namespace

bool isOutOfMemory(const vips::VError& error)
{
    // The library's own allocator says "out of memory", libpng "Out of memory" and libjpeg "Insufficient memory".
    const QString said = QString::fromUtf8(error.what());
    return said.contains(u"out of memory", Qt::CaseInsensitive)
           || said.contains(u"insufficient memory", Qt::CaseInsensitive);
}

void start()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_log_set_handler("VIPS", G_LOG_LEVEL_MASK, noteLostStrips, nullptr);
        mallopt(M_ARENA_MAX, sharedHeaps); // Before the library starts its workers, which then share these.
        if (VIPS_INIT("parvalo") != 0)
            throw Problem(u"Image rendering failed."_s);
        vips_block_untrusted_set(true);
        vips_cache_set_max(0); // One file's pixels are gone before the next file starts.
        // Large buffers go straight back to the system. In the heaps of many threads they add up over a long batch.
        mallopt(M_MMAP_THRESHOLD, largeBuffer);
    });
}

VImage inMemory(const VImage& image)
{
    const VImage bare = cancellably(image, [](const VImage& own) {
        size_t length = 0;
        void* bytes = own.write_to_memory(&length);
        return VImage::new_from_memory_steal(bytes, length, own.width(), own.height(), own.bands(), VIPS_FORMAT_UCHAR);
    });
    return bare.copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

VImage wholeInMemory(const std::function<VImage()>& load)
{
    if (const std::shared_lock besideOthers(readingMutex); const auto image = readWithoutLoss(load))
        return *image;
    // The warning doesn't say which file it is about. Reading this one alone settles it.
    if (const std::unique_lock alone(readingMutex); const auto image = readWithoutLoss(load))
        return *image;
    throw vips::VError("lost strips");
}

VImage resize(const VImage& image, QSize size)
{
    const QSize old(image.width(), image.height());
    if (size == old)
        return image;
    return premultiplied(image, [&](const VImage& input) {
        return enlarge(shrink(narrowed(input, size.width()), size.boundedTo(old)), size);
    });
}

VImage premultiplied(const VImage& image, const std::function<VImage(const VImage&)>& filter)
{
    const VImage result = image.has_alpha() ? filter(image.premultiply()).unpremultiply() : filter(image);
    return result.format() == image.format() ? result : (result + 0.5).cast(image.format());
}

VImage orient(const VImage& image, int orientation)
{
    switch (orientation) {
    case 2: return image.fliphor();
    case 3: return image.rot180();
    case 4: return image.flipver();
    case 5: return image.rot90().fliphor();
    case 6: return image.rot90();
    case 7: return image.rot270().fliphor();
    case 8: return image.rot270();
    default: return image;
    }
}

} // namespace parvalo::Vips
