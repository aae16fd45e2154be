#include "platform/vision/Barcodes.h"

#include "platform/base/Cancellation.h"
#include "platform/vision/CodeAreas.h"
#include "platform/vision/LinearCodes.h"
#include "platform/vision/OpenCv.h"

#include <ZXing/ReadBarcode.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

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

/// The matrix codes of a piece, each once however many ways it reads.
QStringList piecesCodes(const cv::Mat& piece)
{
    QStringList texts;
    for (const cv::Mat& version : {piece, cv::Mat(~piece), darkestOnly(piece), darkestOnly(~piece)}) {
        QStringList found = matrixCodes(withMargin(version));
        found.removeIf([&](const QString& text) { return text.isEmpty() || texts.contains(text); });
        texts += found;
    }
    return texts;
}

/// The part of the shades in the rectangle, turned so that its sides are the picture's. What lies beyond the picture
/// takes the shade of its edge.
cv::Mat upright(const cv::Mat& shades, const cv::RotatedRect& turned)
{
    const cv::Mat turning =
        OpenCv::turningAbout(turned.center, turned.angle, 1, {turned.size.width / 2, turned.size.height / 2});
    cv::Mat piece;
    cv::warpAffine(shades, piece, turning, turned.size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return piece;
}

/// The matrix codes of each place that may hold one, cut out with a margin, and the linear codes of those that are
/// turned. Linear codes need no more: their reader finds them anywhere, a little turned and without blank space too.
QStringList smallMatrixCodes(const cv::Mat& shades)
{
    QStringList texts;
    for (const CodeArea& area : codeAreas(shades)) {
        checkCancellation();
        QStringList inArea = piecesCodes(shades(area.box));
        // The readers miss some turned codes: a PDF417, whose rows then no longer run straight across, or bars
        // turned by more than some 15°.
        if (inArea.isEmpty() && area.turned) {
            const cv::Mat piece = upright(shades, *area.turned);
            inArea = piecesCodes(piece) + linearCodes(piece);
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
