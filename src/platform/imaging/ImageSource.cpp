/*
 * Opens a picture from a path or from bytes, reads its header, and decodes it later at the size
 * asked for. readHeader() sniffs the format and sends BMP and ICO to Qt and the rest to libvips;
 * size, orientation and streaming ability are kept for decode(). No file stays open in between:
 * device() and load() start afresh from m_path or m_data on each call. Pixels are shrunk in their
 * stored orientation and turned upright last.
 */
#include "platform/imaging/ImageSource.h"

#include "platform/imaging/Bmp.h"
#include "platform/imaging/Icns.h"
#include "platform/imaging/ImageSniffing.h"
#include "platform/imaging/Vips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace parvalo {
namespace {

using vips::VImage;

constexpr QStringView undecodable = u"Cannot decode image.";
/// A file that must be held whole could otherwise claim all memory with a few bytes of header.
constexpr qint64 mostPixelsHeldWhole = 300'000'000;
constexpr qint64 largestIconFile = 64 << 20;
// Orientations 5 to 8 include a quarter turn, which swaps width and height: 4000 x 3000 stored
// with orientation 6 is shown as 3000 x 4000.
constexpr int firstQuarterTurn = 5;
constexpr int largestJpegReduction = 8;

/// Whether Qt reads the format, in place of libvips.
bool isBitmapFormat(ImageFormat format)
{
    return format == ImageFormat::bmp || format == ImageFormat::ico;
}

const char* bitmapReaderName(ImageFormat format)
{
    return format == ImageFormat::bmp ? "bmp" : "ico";
}

// The default also serves ICNS: readHeader() has by then replaced the file with the PNG data of
// one element, while m_format still says icns.
const char* loaderName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::jpeg: return "jpegload_source";
    case ImageFormat::webp: return "webpload_source";
    case ImageFormat::tiff: return "tiffload_source";
    case ImageFormat::gif: return "gifload_source";
    case ImageFormat::heic:
    case ImageFormat::avif: return "heifload_source";
    default: return "pngload_source";
    }
}

// The type is asked first because get_int() throws when the field is missing.
int integerField(const VImage& image, const char* name, int otherwise)
{
    return image.get_typeof(name) == G_TYPE_INT ? image.get_int(name) : otherwise;
}

/// By how much the JPEG decoder itself may shrink. It leaves a good part to the resampler, which does it better.
int jpegReduction(QSize stored, QSize wanted)
{
    constexpr double leftToResample = 1.2;
    const double total = std::min(double(stored.width()) / wanted.width(), double(stored.height()) / wanted.height());
    int reduction = 1;
    // For 6000 x 4000 shrunk to 1500 x 1000 the total is 4. That is at least 2.4, so the reduction
    // becomes 2, but it is below 4.8, so it stays there: the decoder delivers 3000 x 2000 and the
    // resampler halves that.
    while (reduction < largestJpegReduction && total >= 2 * reduction * leftToResample)
        reduction *= 2;
    return reduction;
}

VImage throughProfile(const VImage& image)
{
    try {
        return image.icc_transform("srgb", VImage::option()->set("embedded", true)->set("depth", 8));
    } catch (const vips::VError&) {
        vips_error_clear(); // The profile is broken or doesn't suit the pixels, which are still worth having.
        return image;
    }
}

// Bands beyond what a Pixel has room for are dropped. The cast to 8 bits must stay, because
// Vips::inMemory() takes the bytes it gets for 8-bit samples.
VImage inSrgb(const VImage& image)
{
    const bool hasProfile = image.get_typeof(VIPS_META_ICC_NAME) != 0;
    const VImage srgb = (hasProfile ? throughProfile(image) : image).colourspace(VIPS_INTERPRETATION_sRGB);
    const int bands = std::min(srgb.bands(), int(sizeof(Pixel)));
    return srgb.extract_band(0, VImage::option()->set("n", bands)).cast(VIPS_FORMAT_UCHAR);
}

} // namespace

std::optional<ImageSource> ImageSource::open(const QString& path)
{
    ImageSource source;
    source.m_path = path;
    return source.readHeader() ? std::optional(source) : std::nullopt;
}

std::optional<ImageSource> ImageSource::fromData(const QByteArray& data)
{
    ImageSource source;
    source.m_data = data;
    return source.readHeader() ? std::optional(source) : std::nullopt;
}

QString ImageSource::captureDate(const QString& path)
{
    ImageSource source;
    source.m_path = path;
    const auto file = source.device();
    const auto format = ImageSniffing::format(*file);
    if (!format || isBitmapFormat(*format))
        return {};
    // A TIFF file is read from the open device, without libvips.
    if (format == ImageFormat::tiff)
        return ImageSniffing::captureDate(*file);

    // load() picks the loader by m_format, so this must be set first.
    source.m_format = *format;
    try {
        return Vips::attempt([&] {
            const VImage header = source.load(1, false);
            // The library writes the value, then a description in brackets that repeats it with
            // its type and length; only the part before " (" is kept. A missing field throws and
            // ends as an empty string.
            return QString::fromLatin1(header.get_string("exif-ifd2-DateTimeOriginal")).section(u" ("_s, 0, 0);
        });
    } catch (const Problem&) {
        return {};
    }
}

QSize ImageSource::size() const
{
    return m_orientation >= firstQuarterTurn ? m_storedSize.transposed() : m_storedSize;
}

Image ImageSource::decode(int edge) const
{
    // Bitmaps never get m_canStream set, so the limit holds for them too. 20000 x 15000 pixels
    // just pass. The product is taken in 64 bits, as 50000 x 50000 would overflow an int.
    if (!m_canStream && qint64(m_storedSize.width()) * m_storedSize.height() > mostPixelsHeldWhole)
        throw Problem(undecodable.toString());

    const QSize size = fittedSize(m_storedSize, edge);
    if (isBitmapFormat(m_format))
        return decodeBitmap(size);
    if (m_format != ImageFormat::jpeg)
        return decodeWithLibrary(size, false);

    // The JPEG decoder only warns about missing pixels, just as it does about harmless flaws.
    try {
        // The strict pass fails on any warning. Only then is the whole file read again to see
        // whether pixels are really missing; if none are, the lenient pass ignores the warnings,
        // otherwise the first error goes on to the caller.
        return decodeWithLibrary(size, true);
    } catch (const Problem&) {
        if (!ImageSniffing::isWholeJpeg(device()->readAll()))
            throw;
        return decodeWithLibrary(size, false);
    }
}

QImage ImageSource::thumbnail(int edge) const
{
    try {
        return decode(edge).toQImage();
    } catch (const Problem&) {
        return {};
    }
}

/// At its start. It is empty when the file can't be read, or is a pipe that would make us wait.
std::unique_ptr<QIODevice> ImageSource::device() const
{
    if (auto file = std::make_unique<QFile>(m_path); QFileInfo(m_path).isFile() && file->open(QIODevice::ReadOnly))
        return file;
    // Data given directly comes here because the path is empty. So does a path that can't be
    // opened; the buffer is then empty, no signature matches, and readHeader() fails.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(m_data);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

bool ImageSource::readHeader()
{
    const auto file = device();
    const auto format = ImageSniffing::format(*file);
    if (!format)
        return false;
    m_format = *format;

    if (m_format == ImageFormat::icns) {
        // A new device, because sniffing has moved the first one.
        const auto elements = Icns::read(device()->read(largestIconFile));
        if (elements.isEmpty())
            return false;
        // The largest element stands for the whole file from here on. The path has to be cleared,
        // or device() and load() would go back to the ICNS file instead of this PNG data.
        m_data = std::ranges::max(elements, {}, &Icns::Element::side).png;
        m_path.clear();
        m_isSingleFrame = elements.size() == 1;
    } else {
        m_isSingleFrame = !ImageSniffing::hidesAnimation(*file, m_format);
    }
    return (isBitmapFormat(m_format) ? readBitmapHeader() : readLibraryHeader()) && !m_storedSize.isEmpty();
}

bool ImageSource::readBitmapHeader()
{
    const auto file = device();
    const QImageReader reader(file.get(), bitmapReaderName(m_format));
    m_isSingleFrame = reader.imageCount() <= 1;
    // The size is invalid when Qt can't read the header. readHeader() rejects that as empty, which
    // is why this method can return true regardless.
    m_storedSize = reader.size();
    return true;
}

bool ImageSource::readLibraryHeader()
{
    try {
        Vips::attempt([&] {
            const VImage header = load(1, false);
            m_storedSize = {header.width(), header.height()};
            m_orientation = vips_image_get_orientation(header.get_image());
            // Keeps a false that sniffing has already found, since the page count alone may not
            // reveal an animation.
            m_isSingleFrame = m_isSingleFrame && integerField(header, VIPS_META_N_PAGES, 1) == 1;
            const bool isInterlaced =
                integerField(header, "interlaced", 0) || integerField(header, "jpeg-multiscan", 0);
            const bool hasStrips =
                m_format == ImageFormat::jpeg || m_format == ImageFormat::png || m_format == ImageFormat::tiff;
            // An interlaced or progressive picture spreads each row over several passes, so it has
            // to be held whole even in a format that otherwise comes in strips.
            m_canStream = hasStrips && !isInterlaced;
        });
        return true;
    } catch (const Problem&) {
        return false;
    }
}

// Only the header is read here; pixels follow when something computes them, once and from top to
// bottom. A source made from memory doesn't copy m_data, so the picture must not outlive this
// object unless its pixels have been copied out.
VImage ImageSource::load(int reduction, bool isStrict) const
{
    // A source, because the library would read options out of a file name such as "scan[1].png".
    const auto source = m_path.isEmpty() ? vips::VSource::new_from_memory(m_data.constData(), m_data.size())
                                         : vips::VSource::new_from_file(QFile::encodeName(m_path).constData());
    // For JPEG this ignores even errors in the data, so a lenient decode relies on decode() having
    // checked the file with isWholeJpeg().
    const VipsFailOn lenient = m_format == ImageFormat::jpeg ? VIPS_FAIL_ON_NONE : VIPS_FAIL_ON_ERROR;
    VImage image;
    vips::VOption* options = VImage::option()
                                 ->set("source", source)
                                 ->set("out", &image)
                                 ->set("access", VIPS_ACCESS_SEQUENTIAL)
                                 ->set("fail_on", isStrict ? VIPS_FAIL_ON_WARNING : lenient);
    // Only JPEG gets a reduction above 1. The option is left out otherwise, because the PNG
    // loader, for one, doesn't know it.
    if (reduction > 1)
        options->set("shrink", reduction);
    VImage::call(loaderName(m_format), options);
    return image;
}

Image ImageSource::decodeBitmap(QSize size) const
{
    if (m_format == ImageFormat::bmp && !Bmp::isComplete(*device()))
        throw Problem(undecodable.toString());

    const auto file = device();
    QImageReader reader(file.get(), bitmapReaderName(m_format));
    // Qt reads into a bitmap it is handed if size and format match, so both are taken from the
    // header.
    QImage bitmap(m_storedSize, reader.imageFormat()); // Qt itself refuses to allocate for a large photo.
    if (!reader.read(&bitmap))
        throw Problem(undecodable.toString());
    return Image(bitmap).resized(size).rendered();
}

Image ImageSource::decodeWithLibrary(QSize size, bool isStrict) const
{
    return Vips::attempt(undecodable, [&] {
        const int reduction = m_format == ImageFormat::jpeg ? jpegReduction(m_storedSize, size) : 1;
        // load() belongs inside the function: wholeInMemory() may run it twice, and a sequential
        // picture can't be read a second time. Colours are converted after shrinking, on the fewer
        // pixels left. Turning comes last, since it needs rows out of order and size is meant for
        // the stored orientation.
        const VImage stored =
            Vips::wholeInMemory([&] { return inSrgb(Vips::resize(load(reduction, isStrict), size)); });
        return Image(Vips::orient(stored, m_orientation));
    });
}

} // namespace parvalo
