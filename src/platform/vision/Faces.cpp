#include "platform/vision/Faces.h"

#include "platform/vision/Network.h"
#include "platform/vision/OpenCv.h"

#include <opencv2/imgproc.hpp>

namespace parvalo::Vision {
namespace {

constexpr int inputWidth = 320;
constexpr int inputHeight = 240;
constexpr double middleGrey = 127;
/// Enough for the smallest tiles to fill the network's input.
constexpr int workingEdge = 2048;
/// Two boxes are one face when this share of the smaller lies in the larger.
constexpr double sameFaceOverlap = 0.5;

/// Small faces show only in tiles of the picture. So do badges, coins and gravel that resemble one, which is why
/// what is found there must be confirmed.
constexpr int divisions[] = {1, 2, 4};
constexpr float leastScore = 0.7f;
constexpr float leastScoreInTile = 0.8f;
constexpr double confirmationHeights[] = {22, 32, 48};

struct Face {
    QRectF box;
    float score;
    bool isCutOff; ///< By the edge of its tile, so another tile probably has more of it.
};

Network& network()
{
    static Network instance(u"ultraface.onnx"_s);
    return instance;
}

QList<Face> facesInTile(const cv::Mat& picture, const cv::Rect& tile, float threshold)
{
    // The tile lies in the top left corner of the input, unstretched.
    const double scale = std::min(double(inputWidth) / tile.width, double(inputHeight) / tile.height);
    const cv::Mat small = OpenCv::scaled(picture(tile), scale);
    cv::Mat input;
    cv::copyMakeBorder(small, input, 0, inputHeight - small.rows, 0, inputWidth - small.cols, cv::BORDER_CONSTANT,
                       cv::Scalar::all(middleGrey));
    const auto outputs =
        network().run(cv::dnn::blobFromImage(input, 1.0 / 128, {}, cv::Scalar::all(middleGrey)), {"scores", "boxes"});

    const auto place = [&](float x, float y) {
        return QPointF(tile.x + x * inputWidth / scale, tile.y + y * inputHeight / scale);
    };
    const QRectF whole(0, 0, picture.cols, picture.rows);
    const QRectF inner = QRectF(tile.x, tile.y, tile.width, tile.height).adjusted(2, 2, -2, -2);
    QList<Face> found;
    for (size_t index = 0; index < outputs[0].total() / 2; ++index) {
        const float score = outputs[0].ptr<float>()[index * 2 + 1];
        const float* edges = outputs[1].ptr<float>() + index * 4;
        const QRectF box = QRectF(place(edges[0], edges[1]), place(edges[2], edges[3])) & whole;
        if (score > threshold && !box.isEmpty())
            found.append({box, score, !inner.contains(box)});
    }
    return found;
}

/// Where tiles of that length start when each overlaps the one before by about half.
QList<int> tileStarts(int length, int tileLength)
{
    const int steps = (2 * (length - tileLength) + tileLength - 1) / tileLength;
    QList<int> starts{0};
    for (int step = 1; step <= steps; ++step)
        starts.append((length - tileLength) * step / steps);
    return starts;
}

QList<Face> facesInPass(const cv::Mat& picture, int division)
{
    const double scale = std::max(double(picture.cols) / inputWidth, double(picture.rows) / inputHeight) / division;
    const cv::Size tile(std::min(cvCeil(inputWidth * scale), picture.cols),
                        std::min(cvCeil(inputHeight * scale), picture.rows));
    QList<Face> found;
    for (int y : tileStarts(picture.rows, tile.height)) {
        for (int x : tileStarts(picture.cols, tile.width))
            found += facesInTile(picture, {{x, y}, tile}, division == 1 ? leastScore : leastScoreInTile);
    }
    std::ranges::sort(found, {}, [](const Face& face) { return std::pair(face.isCutOff, -face.score); });
    return found;
}

bool isSameFace(const QRectF& one, const QRectF& other)
{
    const auto area = [](const QRectF& box) { return box.width() * box.height(); };
    return area(one & other) > sameFaceOverlap * std::min(area(one), area(other));
}

/// How sure the network is of a face once that is centred, mirrored and of the given height.
float scoreAlone(const cv::Mat& picture, const QRectF& box, double height)
{
    const double scale = height / box.height();
    const QPointF middle(inputWidth / 2, inputHeight / 2);
    const cv::Matx23d placing(-scale, 0, middle.x() + scale * box.center().x(), //
                              0, scale, middle.y() - scale * box.center().y());
    cv::Mat view;
    cv::warpAffine(picture, view, placing, {inputWidth, inputHeight}, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                   cv::Scalar::all(middleGrey));

    QRectF expected({}, box.size() * scale);
    expected.moveCenter(middle);
    float best = 0;
    for (const Face& face : facesInTile(view, {{}, view.size()}, 0)) {
        if (isSameFace(face.box, expected))
            best = std::max(best, face.score);
    }
    return best;
}

/// A face is one at every size; a chance likeness is not.
bool isConfirmed(const cv::Mat& picture, const QRectF& box)
{
    float total = 0;
    for (const double height : confirmationHeights)
        total += scoreAlone(picture, box, height);
    return total / std::size(confirmationHeights) > leastScoreInTile;
}

QList<QRectF> facesIn(const cv::Mat& picture)
{
    QList<QRectF> boxes;
    for (const int division : divisions) {
        for (const Face& face : facesInPass(picture, division)) {
            const bool isNew = std::ranges::none_of(boxes, std::bind_front(isSameFace, face.box));
            if (isNew && (division == 1 || isConfirmed(picture, face.box)))
                boxes.append(face.box);
        }
    }
    return boxes;
}

} // namespace

QList<QRectF> faces(const Image& image)
{
    const Image small = image.fitted(workingEdge);
    const double scale = double(image.longestEdge()) / small.longestEdge();
    QList<QRectF> boxes = OpenCv::attempt([&] { return facesIn(OpenCv::colours(small)); });
    for (QRectF& box : boxes)
        box = {box.topLeft() * scale, box.size() * scale};
    return boxes;
}

} // namespace parvalo::Vision
