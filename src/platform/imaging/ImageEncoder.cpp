#include "platform/imaging/ImageEncoder.h"

#include "platform/imaging/Bmp.h"
#include "platform/imaging/Icns.h"
#include "platform/imaging/ImageSource.h"
#include "platform/imaging/Vips.h"

#include <QBuffer>
#include <QImageWriter>

#include <map>
#include <mutex>

namespace parvalo::ImageEncoder {
namespace {

using vips::VImage;

constexpr QStringView failure = u"Encoding failed.";
constexpr double pixelsPerMillimetre = 72 / 25.4;
// The default efforts take four times as long, for files that are hardly smaller.
constexpr int avifEffort = 2;
constexpr int gifEffort = 3;
constexpr int pngCompression = 4;

QByteArray save(const Image& image, const char* saver, const std::function<void(vips::VOption*)>& configure)
{
    return Vips::attempt(failure, [&] {
        const VImage sized =
            image.pixels().copy(VImage::option()->set("xres", pixelsPerMillimetre)->set("yres", pixelsPerMillimetre));
        return Vips::cancellably(sized, [&](const VImage& own) {
            VipsBlob* blob = nullptr;
            vips::VOption* options = VImage::option()->set("in", own)->set("buffer", &blob)->set("strip", true);
            configure(options);
            VImage::call(saver, options);
            const std::unique_ptr<VipsArea, void (*)(VipsArea*)> area(VIPS_AREA(blob), vips_area_unref);
            return QByteArray(static_cast<const char*>(area->data), qsizetype(area->length));
        });
    });
}

/// The HEVC encoder's own scale is all but lossless from 60 on, at three times the size of a JPEG. This is the value
/// on it that looks like a JPEG of that quality.
int hevcQuality(int quality)
{
    constexpr int fineQuality = 90;
    constexpr int fineHevcQuality = 60;
    constexpr int stepAboveFine = 3;
    if (quality <= fineQuality)
        return std::max(quality * fineHevcQuality / fineQuality, 1);
    return fineHevcQuality + (quality - fineQuality) * stepAboveFine;
}

QByteArray heif(const Image& image, VipsForeignHeifCompression compression, int quality)
{
    const QByteArray file = save(image, "heifsave_buffer", [&](auto* options) {
        options->set("compression", compression)->set("Q", quality)->set("effort", avifEffort);
        options->set("bitdepth", 8)->set("subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON); // What every phone reads.
    });
    // When the codec refuses a size, the library still writes a file, with no picture in it.
    if (const auto written = ImageSource::fromData(file); !written || written->size() != image.size())
        throw Problem(failure.toString());
    return file;
}

QByteArray ico(const Image& image)
{
    QBuffer buffer;
    if (!image.toQImage().convertToFormat(QImage::Format_ARGB32).save(&buffer, "ico"))
        throw Problem(failure.toString());
    return buffer.data();
}

bool hasSaver(const char* saver)
{
    Vips::start();
    return vips_type_find("VipsOperation", saver) != 0;
}

/// The library has the writer even when the codec is missing, so only a trial tells. Smaller pictures than this one
/// are refused whatever the codec.
bool encodesASample(VipsForeignHeifCompression compression)
{
    constexpr QSize sample(64, 64);
    try {
        heif(Image::filled(sample, {128, 128, 128, 255}), compression, 50);
        return true;
    } catch (const Problem&) {
        return false;
    }
}

bool isWritable(ImageFormat format)
{
    switch (format) {
    case ImageFormat::jpeg: return hasSaver("jpegsave_buffer");
    case ImageFormat::png: return hasSaver("pngsave_buffer");
    case ImageFormat::tiff: return hasSaver("tiffsave_buffer");
    case ImageFormat::gif: return hasSaver("gifsave_buffer");
    case ImageFormat::heic: return hasSaver("heifsave_buffer") && encodesASample(VIPS_FOREIGN_HEIF_COMPRESSION_HEVC);
    case ImageFormat::avif: return hasSaver("heifsave_buffer") && encodesASample(VIPS_FOREIGN_HEIF_COMPRESSION_AV1);
    case ImageFormat::icns: return hasSaver("pngsave_buffer"); // It holds PNGs.
    case ImageFormat::ico: return QImageWriter::supportedImageFormats().contains("ico");
    case ImageFormat::bmp: return true;   // Our own writer.
    case ImageFormat::webp: return false; // Another program writes it.
    }
    return false;
}

} // namespace

bool canWrite(ImageFormat format)
{
    // Asked only when first needed, since a trial of a codec takes a moment.
    static std::mutex mutex;
    static std::map<ImageFormat, bool> known;
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(format); found != known.end())
        return found->second;
    return known[format] = isWritable(format);
}

QByteArray encode(const Image& image, ImageFormat format, int quality)
{
    if (!canWrite(format))
        throw Problem(u"Encoder unavailable."_s);
    switch (format) {
    case ImageFormat::jpeg:
        return save(image.flattened(), "jpegsave_buffer",
                    [&](auto* options) { options->set("Q", quality)->set("optimize_coding", true); });
    case ImageFormat::png:
        // Trying every filter on every row takes twice as long as this for a file 3 to 4 % smaller.
        return save(image, "pngsave_buffer", [](auto* options) {
            options->set("filter", VIPS_FOREIGN_PNG_FILTER_UP)->set("compression", pngCompression);
        });
    case ImageFormat::heic: return heif(image, VIPS_FOREIGN_HEIF_COMPRESSION_HEVC, hevcQuality(quality));
    case ImageFormat::avif: return heif(image, VIPS_FOREIGN_HEIF_COMPRESSION_AV1, quality);
    case ImageFormat::tiff:
        return save(image, "tiffsave_buffer", [](auto* options) {
            options->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW)
                ->set("resunit", VIPS_FOREIGN_TIFF_RESUNIT_INCH);
        });
    case ImageFormat::gif:
        return save(image, "gifsave_buffer", [](auto* options) { options->set("effort", gifEffort); });
    case ImageFormat::bmp: return Bmp::write(image.toQImage());
    case ImageFormat::ico: return ico(image);
    case ImageFormat::icns: return icns({image});
    case ImageFormat::webp: break; // The library's writer can't be kept from adding an EXIF block.
    }
    throw Problem(u"Encoder unavailable."_s);
}

QByteArray jpeg(const QImage& bitmap, int quality)
{
    return encode(Image(bitmap), ImageFormat::jpeg, quality);
}

QByteArray png(const QImage& bitmap)
{
    return encode(Image(bitmap), ImageFormat::png);
}

QByteArray quickPng(const Image& image)
{
    return save(image, "pngsave_buffer", [](auto* options) { options->set("compression", 0); });
}

QByteArray icns(const QList<Image>& squares)
{
    QList<Icns::Element> elements;
    for (const Image& square : squares) {
        try {
            elements.append({square.width(), encode(square.withAlpha(), ImageFormat::png)});
        } catch (const Problem&) {
            // Each size is computed only as it is encoded, so this is where resampling fails.
            throw Problem(u"Icon rendering failed."_s);
        }
    }
    return Icns::write(elements);
}

} // namespace parvalo::ImageEncoder
