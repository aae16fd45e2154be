/*
 * Builds BMP files in memory and checks whether an existing one holds all its pixels. `write` puts
 * the header block from `headers` in front of the rows, and `isComplete` reads the same fields
 * back from a device. Both rely on `rowLength` for the padded size of a row.
 */
#include "platform/imaging/Bmp.h"

#include <QDataStream>
#include <QIODevice>

namespace parvalo::Bmp {
namespace {

constexpr quint32 fileHeaderLength = 14;
constexpr qint64 pixelOffsetPosition = 10;
// The header has grown with each version of the format.
constexpr quint32 coreHeaderLength = 12;
constexpr quint32 plainHeaderLength = 40;
constexpr quint32 alphaHeaderLength = 108;

enum Compression : quint32 { none, runLength8, runLength4, bitFields };

constexpr quint32 pixelsPerMetre = 2835;
constexpr quint32 srgbSpace = 0x73524742;

qint64 rowLength(qint64 width, int bits)
{
    // Rows are padded to a multiple of four bytes. Three pixels of 24 bits are 72 bits, which
    // gives (72 + 31) / 32 * 4 = 12 bytes, three of them padding.
    return (width * bits + 31) / 32 * 4;
}

QByteArray headers(QSize size, bool hasAlpha)
{
    const quint16 bits = hasAlpha ? 32 : 24;
    const quint32 headerLength = hasAlpha ? alphaHeaderLength : plainHeaderLength;
    const quint32 offset = fileHeaderLength + headerLength;
    const auto pixelBytes = quint32(rowLength(size.width(), bits) * size.height());
    const quint32 unused = 0;
    const quint16 planes = 1;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The order and the width of each value are the file's layout, so the types of these variables
    // matter as much as their values.
    out << quint8('B') << quint8('M') << offset + pixelBytes << unused << offset;
    out << headerLength << size.width() << size.height() << planes << bits << quint32(hasAlpha ? bitFields : none);
    out << pixelBytes << pixelsPerMetre << pixelsPerMetre << unused << unused;
    if (hasAlpha)
        out << 0x00ff0000u << 0x0000ff00u << 0x000000ffu << 0xff000000u << srgbSpace;
    // With alpha, 74 bytes are written so far and the pixels start at 14 + 108 = 122, so 48 zeros
    // fill the rest of the header. Without alpha the 54 bytes are already complete.
    return bytes.leftJustified(offset, '\0');
}

} // namespace

QByteArray write(const QImage& bitmap)
{
    const bool hasAlpha = bitmap.hasAlphaChannel();
    // Both branches yield blue, green, red in memory, with alpha last if there is any, which is
    // the order that the colour masks in the header describe.
    const QImage rows = hasAlpha ? bitmap.convertToFormat(QImage::Format_RGBA8888).rgbSwapped()
                                 : bitmap.convertToFormat(QImage::Format_BGR888);
    const qsizetype used = qsizetype(rows.width()) * rows.depth() / 8;
    const qsizetype padding = rowLength(rows.width(), rows.depth()) - used;

    QByteArray file = headers(rows.size(), hasAlpha);
    file.reserve(file.size() + (used + padding) * rows.height());
    // A positive height in the header means that the bottom row comes first. Only the used bytes
    // are taken, since QImage may pad its own rows.
    for (int y = rows.height() - 1; y >= 0; --y)
        file.append(reinterpret_cast<const char*>(rows.constScanLine(y)), used).append(padding, '\0');
    return file;
}

bool isComplete(QIODevice& file)
{
    // This moves the device's position and doesn't restore it.
    file.seek(pixelOffsetPosition);
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 offset = 0, headerLength = 0, compression = none, pixelBytes = 0;
    qint32 width = 0, height = 0;
    quint16 planes = 0, bits = 0;

    in >> offset >> headerLength;
    // The oldest header has sides of 16 bits and no compression field, so `compression` keeps its
    // initial `none`.
    if (headerLength == coreHeaderLength) {
        quint16 shortWidth = 0, shortHeight = 0;
        in >> shortWidth >> shortHeight >> planes >> bits;
        width = shortWidth;
        height = shortHeight;
    } else {
        in >> width >> height >> planes >> bits >> compression >> pixelBytes;
    }

    const qint64 available = file.size() - offset;
    // The length of run-length rows doesn't follow from the width, so the header's own byte count
    // decides.
    if (compression == runLength8 || compression == runLength4)
        return available >= pixelBytes;
    // A negative height means rows from the top down, so its size counts; it is widened first
    // because the lowest 32-bit value has no positive counterpart. Dividing avoids an overflowing
    // product. For two rows of 12 bytes, 23 available bytes give 11 and fail.
    return height != 0 && available / std::abs(qint64(height)) >= rowLength(width, bits);
}

} // namespace parvalo::Bmp
