/*
 * Encodes text as small bitmaps with a pixel for each module, and enlarges such bitmaps. qrCode()
 * and code128() only set up a writer and leave the encoding and drawing to drawn(). enlargedCode()
 * works on the finished bitmap and knows nothing of its kind.
 */
#include "platform/vision/Barcodes.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace parvalo::Vision {
namespace {

constexpr int qrMargin = 1;
/// On the writer's scale from 0 to 8.
constexpr int mediumCorrection = 4;
constexpr int barHeight = 32;
constexpr int quietSpace = 10;

QImage whiteBitmap(QSize size)
{
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}

QImage drawn(ZXing::MultiFormatWriter writer, const QString& text, int height, int margin)
{
    try {
        // The writer's own margin is turned off, as the bitmap adds one on all four sides. A width
        // of 0 asks for the code's natural width, so modules aren't stretched.
        const ZXing::BitMatrix modules = writer.setMargin(0).encode(text.toStdWString(), 0, height);
        QImage code = whiteBitmap({modules.width() + 2 * margin, modules.height() + 2 * margin});
        for (int y = 0; y < modules.height(); ++y) {
            for (int x = 0; x < modules.width(); ++x) {
                if (modules.get(x, y))
                    code.setPixelColor(x + margin, y + margin, Qt::black);
            }
        }
        return code;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QImage qrCode(const QString& text)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setEccLevel(mediumCorrection);
    // Naming the encoding adds a mark that old scanners stumble over, so ASCII goes without.
    if (text.toUtf8().size() != text.size())
        writer.setEncoding(ZXing::CharacterSet::UTF8);
    return drawn(writer, text, 0, qrMargin);
}

QImage code128(const QString& text)
{
    return drawn(ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128), text, barHeight, quietSpace);
}

QImage enlargedCode(const QImage& code, int margin, QSize moduleSize)
{
    const QSize modules = code.size().grownBy({margin, margin, margin, margin});
    QImage large = whiteBitmap({modules.width() * moduleSize.width(), modules.height() * moduleSize.height()});
    for (int y = 0; y < large.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x) {
            // Dividing before the margin is taken off keeps the left and top margins white. With a
            // margin of 2 and modules 4 wide, x = 7 gives -1, outside the code, whereas (7 - 8) /
            // 4 would round to 0.
            if (const QPoint module(x / moduleSize.width() - margin, y / moduleSize.height() - margin);
                code.valid(module))
                row[x] = code.pixel(module);
        }
    }
    return large;
}

} // namespace parvalo::Vision
