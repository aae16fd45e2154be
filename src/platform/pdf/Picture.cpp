/*
 * Turns pictures into the image streams of a PDF. A JPEG's bytes pass through untouched once a
 * walk over its segments has found its size and number of channels. A QImage is unpacked to 8-bit
 * RGB rows and deflated, and its alpha is deflated apart unless it is opaque throughout. entries()
 * and mask() then describe what data and alpha hold, so the size and the two flags have to agree
 * with those bytes.
 */
#include "platform/pdf/Picture.h"

#include "platform/base/Problem.h"
#include "platform/pdf/Syntax.h"

#include <QImage>
#include <QtEndian>

namespace parvalo::Pdf {
namespace {

/// The baseline, extended and progressive frame headers, which are the kinds that PDF readers decode.
bool isFrameMarker(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xC2;
}

/// The pixels without the padding at the end of each row.
QByteArray packedRows(const QImage& image, QImage::Format format)
{
    const QImage converted = image.convertToFormat(format);
    if (converted.isNull())
        throw Problem(u"Could not initialise PDF."_s);
    // QImage pads its rows to four bytes: three RGB pixels take 9 bytes, but the next row starts
    // at 12.
    const qsizetype rowBytes = qsizetype(converted.width()) * converted.depth() / 8;
    QByteArray rows;
    rows.reserve(rowBytes * converted.height());
    for (int y = 0; y < converted.height(); ++y)
        rows.append(reinterpret_cast<const char*>(converted.constScanLine(y)), rowBytes);
    return rows;
}

} // namespace

std::optional<Picture> Picture::fromJpeg(const QByteArray& bytes)
{
    // Marker 2, length 2, precision 1, height 2, width 2 and component count 1, so the reads below
    // stay within the bytes.
    constexpr qsizetype frameHeaderBytes = 10;
    if (!bytes.startsWith("\xFF\xD8"))
        return {};
    const auto wordAt = [&](qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); };
    // A segment's length counts its own two bytes but not the marker: one at 2 with length 16 is
    // followed by one at 20.
    for (qsizetype at = 2; at + frameHeaderBytes <= bytes.size() && bytes[at] == '\xFF'; at += 2 + wordAt(at + 2)) {
        if (!isFrameMarker(bytes[at + 1]))
            continue;
        const QSize size(wordAt(at + 7), wordAt(at + 5));
        const int components = quint8(bytes[at + 9]);
        if (size.isEmpty() || (components != 1 && components != 3))
            return {};
        return Picture{.size = size, .isGrey = components == 1, .isJpeg = true, .data = bytes};
    }
    return {};
}

Picture Picture::fromImage(const QImage& image)
{
    // Dropping the alpha of premultiplied pixels would darken them.
    const QImage straight = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGBA8888) : image;
    Picture picture{.size = image.size(), .data = Syntax::deflated(packedRows(straight, QImage::Format_RGB888))};
    if (image.hasAlphaChannel()) {
        const QByteArray alpha = packedRows(straight, QImage::Format_Alpha8);
        // An opaque alpha channel is left out, so that mask() returns nothing.
        if (alpha.count('\xFF') != alpha.size())
            picture.alpha = Syntax::deflated(alpha);
    }
    return picture;
}

QByteArray Picture::entries() const
{
    return "/Type /XObject /Subtype /Image /Width " + QByteArray::number(size.width()) + " /Height "
           + QByteArray::number(size.height()) + " /BitsPerComponent 8 /ColorSpace "
           + (isGrey ? "/DeviceGray" : "/DeviceRGB") + " /Filter " + (isJpeg ? "/DCTDecode" : "/FlateDecode");
}

std::optional<Picture> Picture::mask() const
{
    if (alpha.isEmpty())
        return {};
    return Picture{.size = size, .isGrey = true, .data = alpha};
}

} // namespace parvalo::Pdf
