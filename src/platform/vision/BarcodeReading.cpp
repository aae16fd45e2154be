#include "platform/vision/Barcodes.h"

#include "platform/base/Cancellation.h"
#include "platform/vision/LinearCodes.h"
#include "platform/vision/OpenCv.h"

#include <ZXing/ReadBarcode.h>

namespace parvalo::Vision {
namespace {

/// A picture in which nothing is found is tried again at about this size, where modules are neither specks nor grainy.
constexpr double retryEdge = 1400;
constexpr double largestEnlargement = 3;

QStringList matrixCodes(const cv::Mat& shades)
{
    // Only these: this version's readers of linear codes can abort the process.
    using ZXing::BarcodeFormat;
    ZXing::DecodeHints hints;
    hints.setFormats(BarcodeFormat::QRCode | BarcodeFormat::DataMatrix | BarcodeFormat::Aztec | BarcodeFormat::PDF417);

    QStringList texts;
    try {
        const ZXing::ImageView view(shades.data, shades.cols, shades.rows, ZXing::ImageFormat::Lum, int(shades.step));
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
            texts.append(QString::fromStdWString(result.text()));
    } catch (const std::exception&) {
        // Some things that merely look like a code make it throw.
    }
    return texts;
}

QStringList codesIn(const cv::Mat& shades)
{
    checkCancellation();
    QStringList texts = matrixCodes(shades) + linearCodes(shades);
    texts.removeAll(QString());
    return texts;
}

} // namespace

QStringList barcodes(const Image& image)
{
    return OpenCv::attempt([&] {
        const cv::Mat shades = OpenCv::shades(image);
        for (const double scale : {1.0, std::min(retryEdge / image.longestEdge(), largestEnlargement)}) {
            const cv::Mat picture = OpenCv::scaled(shades, scale);
            QStringList texts = codesIn(picture);
            // Light codes on dark. A few kinds read either way, and are not to be listed twice for that.
            QStringList inverted = codesIn(~picture);
            inverted.removeIf([&](const QString& text) { return texts.contains(text); });
            if (texts += inverted; !texts.isEmpty())
                return texts;
        }
        return QStringList();
    });
}

} // namespace parvalo::Vision
