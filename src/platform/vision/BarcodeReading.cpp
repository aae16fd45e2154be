#include "platform/vision/Barcodes.h"

#include "platform/base/Cancellation.h"
#include "platform/vision/CodeAreas.h"
#include "platform/vision/LinearCodes.h"
#include "platform/vision/OpenCv.h"

#include <ZXing/ReadBarcode.h>

#include <opencv2/core.hpp>

namespace parvalo::Vision {
namespace {

/// A picture in which nothing is found is tried again at about this size, where modules are neither specks nor grainy.
constexpr double retryEdge = 1400;
constexpr double largestEnlargement = 3;
/// The readers of matrix codes look for the blank space that a printed code keeps around it. A code cut out without
/// that space has it once the piece gets a margin of this share of its longer side, several modules.
constexpr double marginShare = 0.1;
constexpr int narrowestMargin = 8;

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

/// The shades with a white margin.
cv::Mat withMargin(const cv::Mat& shades)
{
    const int margin = std::max(narrowestMargin, int(marginShare * std::max(shades.cols, shades.rows)));
    cv::Mat framed;
    cv::copyMakeBorder(shades, framed, margin, margin, margin, margin, cv::BORDER_CONSTANT, cv::Scalar(255));
    return framed;
}

QStringList codesIn(const cv::Mat& shades)
{
    checkCancellation();
    QStringList texts = matrixCodes(shades) + linearCodes(shades);
    texts.removeAll(QString());
    return texts;
}

QStringList codesEitherWay(const cv::Mat& shades)
{
    QStringList texts = codesIn(shades);
    // Light codes on dark. A few kinds read either way, and are not to be listed twice for that.
    QStringList inverted = codesIn(~shades);
    inverted.removeIf([&](const QString& text) { return texts.contains(text); });
    return texts + inverted;
}

/// Only the darker shades, in black on white: a code printed without its blank space on a grey ground then has that
/// space. Dark codes on light need it, and light ones on dark once inverted.
cv::Mat darkestOnly(const cv::Mat& shades)
{
    constexpr double darkShare = 0.4;
    double darkest = 0, lightest = 0;
    cv::minMaxLoc(shades, &darkest, &lightest);
    return shades > darkest + darkShare * (lightest - darkest);
}

/// The matrix codes of each place that may hold one, cut out with a margin, each code once however many ways it
/// reads. Linear codes need none of this: their reader finds them anywhere, without blank space too.
QStringList smallMatrixCodes(const cv::Mat& shades)
{
    QStringList texts;
    for (const cv::Rect& area : codeAreas(shades)) {
        checkCancellation();
        const cv::Mat piece = shades(area);
        QStringList inArea;
        for (const cv::Mat& version : {piece, cv::Mat(~piece), darkestOnly(piece), darkestOnly(~piece)}) {
            QStringList found = matrixCodes(withMargin(version));
            found.removeIf([&](const QString& text) { return text.isEmpty() || inArea.contains(text); });
            inArea += found;
        }
        texts += inArea;
    }
    return texts;
}

/// The first list with what the second has more of: each text as often as the list that has it most.
QStringList merged(QStringList first, const QStringList& second)
{
    for (const QString& text : second) {
        if (first.count(text) < second.count(text))
            first.append(text);
    }
    return first;
}

} // namespace

QStringList barcodes(const Image& image)
{
    return OpenCv::attempt([&] {
        const cv::Mat shades = OpenCv::shades(image);
        for (const double scale : {1.0, std::min(retryEdge / image.longestEdge(), largestEnlargement)}) {
            const cv::Mat picture = OpenCv::scaled(shades, scale);
            // Not a margin round the whole picture: it would put the readers off some codes that they read without
            // it, such as a linear one without blank space on a grey ground, and cost as much again.
            const QStringList texts = merged(codesEitherWay(picture), smallMatrixCodes(picture));
            if (!texts.isEmpty())
                return texts;
        }
        return QStringList();
    });
}

} // namespace parvalo::Vision
