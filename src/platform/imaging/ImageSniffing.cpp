/*
 * Tells picture formats apart and reads a few facts straight from the bytes, without decoding
 * pixels. format() compares the start of the file with a table, and its result tells
 * hidesAnimation() whether to walk PNG chunks or compare brands. captureDate() follows TIFF
 * offsets from directory to directory. They all seek for themselves and leave the device wherever
 * they stopped.
 */
#include "platform/imaging/ImageSniffing.h"

#include <QDataStream>

namespace parvalo::ImageSniffing {
namespace {

using namespace std::string_view_literals;

struct Signature {
    qsizetype offset;
    std::string_view bytes;
    ImageFormat format;
};

// The first match wins. Entries with zero bytes need the sv suffix, since a plain literal ends at
// its first zero: the ICO signature would become empty and match any file that isn't empty.
constexpr Signature signatures[] = {
    {0, "\xff\xd8\xff", ImageFormat::jpeg},
    {0, "\x89PNG\r\n\x1a\n", ImageFormat::png},
    {8, "WEBP", ImageFormat::webp},
    {4, "ftypavi", ImageFormat::avif},
    {4, "ftyphe", ImageFormat::heic},
    {4, "ftypmif1", ImageFormat::heic},
    {4, "ftypmsf1", ImageFormat::heic},
    {0, "II*\0"sv, ImageFormat::tiff},
    {0, "MM\0*"sv, ImageFormat::tiff},
    {0, "II+\0"sv, ImageFormat::tiff},
    {0, "MM\0+"sv, ImageFormat::tiff},
    {0, "GIF8", ImageFormat::gif},
    {0, "BM", ImageFormat::bmp},
    {0, "\0\0\1\0"sv, ImageFormat::ico},
    {0, "icns", ImageFormat::icns},
};

constexpr qint64 pngSignatureLength = 8;
constexpr qint64 pngChunkOverhead = 12;

constexpr quint16 exifDirectoryTag = 0x8769;
constexpr quint16 captureDateTag = 0x9003;
constexpr qint64 dateLength = 19;

// A file too short for the bytes gives a shorter read, which compares unequal.
bool holds(QIODevice& file, qint64 offset, std::string_view bytes)
{
    return offset < file.size() && file.seek(offset) && file.read(bytes.size()) == QByteArrayView(bytes);
}

bool isAnimatedPng(QIODevice& file)
{
    QDataStream in(&file);
    for (qint64 start = pngSignatureLength; start + pngChunkOverhead < file.size() && file.seek(start);) {
        quint32 length = 0, type = 0, frames = 0;
        in >> length >> type >> frames;
        // holds() moves the device, so the loop seeks again for every chunk. The frame count was
        // already read, as the first field of acTL's data.
        if (holds(file, start + 4, "acTL"))
            return frames > 1;
        if (holds(file, start + 4, "IDAT"))
            break;
        start += length + pngChunkOverhead;
    }
    return false;
}

/// The offset that a tag of the directory holds.
std::optional<quint32> offsetIn(QDataStream& in, std::optional<quint32> directory, quint16 wanted)
{
    if (!directory || *directory >= in.device()->size() || !in.device()->seek(*directory))
        return {};
    quint16 entries = 0;
    for (in >> entries; entries > 0 && in.status() == QDataStream::Ok; --entries) {
        quint16 tag = 0, type = 0;
        quint32 count = 0, offset = 0;
        in >> tag >> type >> count >> offset;
        if (tag == wanted)
            return offset;
    }
    return {};
}

} // namespace

std::optional<ImageFormat> format(QIODevice& file)
{
    for (const Signature& signature : signatures) {
        if (holds(file, signature.offset, signature.bytes))
            return signature.format;
    }
    return {};
}

bool hidesAnimation(QIODevice& file, ImageFormat format)
{
    if (format == ImageFormat::png)
        return isAnimatedPng(file);
    return holds(file, 4, "ftypavis") || holds(file, 4, "ftypmsf1") || holds(file, 4, "ftyphevc");
}

QString captureDate(QIODevice& tiff)
{
    QDataStream in(&tiff);
    // holds() leaves the device two bytes in, right after the byte order mark, where the version
    // and the first directory's offset follow.
    in.setByteOrder(holds(tiff, 0, "II") ? QDataStream::LittleEndian : QDataStream::BigEndian);
    quint16 version = 0;
    quint32 firstDirectory = 0;
    in >> version >> firstDirectory;

    // An empty result of the inner call passes through the outer one, so a file without an EXIF
    // directory ends up without a date.
    const auto text = offsetIn(in, offsetIn(in, firstDirectory, exifDirectoryTag), captureDateTag);
    if (!text || *text >= tiff.size() || !tiff.seek(*text))
        return {};
    return QString::fromLatin1(tiff.read(dateLength));
}

} // namespace parvalo::ImageSniffing
