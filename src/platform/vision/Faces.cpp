#include "platform/vision/Faces.h"

#include "platform/vision/FrontalFaces.h"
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

/// Small faces show only in tiles of the picture. So do badges, coins and gravel that resemble one, which is why
/// what is found there must be confirmed. With its contrast evened, the network sees more faces in grey and in shadow,
/// but also more that are not; what it sees there alone is confirmed by the classical detectors, and the network alone
/// must not quite deny it.
struct Pass {
    int division;
    bool isEvened;
};
constexpr Pass passes[] = {{1, false}, {2, false}, {4, false}, {1, true}, {2, true}};
constexpr double evenedContrast = 2;
constexpr int evenedTiles = 8;
constexpr float leastScore = 0.7f;
constexpr float leastScoreInTile = 0.8f;
constexpr double confirmationHeights[] = {22, 32, 48};
/// A face in the whole picture must still look like one once it is alone, which a cat's face or a lamp does not.
constexpr float leastScoreAlone = 0.3f;
/// The network is unsure of some real faces, in grey or cropped close, in a group; the classical detectors confirm
/// those. Below this height they would only see a blur.
constexpr float leastScoreToConfirm = 0.3f;
constexpr double leastHeightToConfirm = 20;
/// What only the picture with its contrast evened shows, and only the classical detectors confirm, must still look a
/// little like a face to the network alone: a dome behind trees, evened, can win both detectors' windows, but to the
/// network it is hardly a face at any size (0.08), where the faint faces of a group seen that way score 0.22 or more.
constexpr float leastScoreAloneOfEvened = 0.15f;
/// The stricter classical detector looks for the faces the network never sees over the picture with its contrast
/// evened, where it finds every face that it finds in the picture as it is, and more; its patterns hardly change with
/// the light, so a second look at the picture as it is would double the cost and add none. What it proposes, faint or
/// cropped close, must look like a face to the network with the contrast evened and enlarged further, which leaves
/// the neighbours of a face in a group out of view, both as it is and mirrored; and the other classical detector must
/// agree, as it does not on the patterns that merely resemble one, which evening brings out too.
constexpr float leastScoreOfProposal = 0.8f;
constexpr double enlargedProposalHeights[] = {100, 140};
constexpr int leastFeatureVotes = 5;
/// It looks on a canvas with a longest edge of this many pixels, to which a large picture is made smaller.
constexpr int searchEdge = 1536;
/// Two sightings are of one place when this share of the larger box lies in the smaller.
constexpr double samePlaceOverlap = 0.5;
/// A box that lies this much inside a face is a part of it, such as its eyes or its chin.
constexpr double partOverlap = 0.8;

struct Face {
    QRectF box;
    float score;
    bool isCutOff; ///< By the edge of its tile, so another tile probably has more of it.
};

/// What every pass of the network found at one place.
struct Sighting {
    QRectF box;
    float wholeScore = 0;
    float tileScore = 0;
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

/// The tiles of a pass: the whole picture, or pieces a division of its size that overlap by about half.
QList<cv::Rect> tilesOf(const cv::Mat& picture, int division)
{
    const double scale = std::max(double(picture.cols) / inputWidth, double(picture.rows) / inputHeight) / division;
    const cv::Size tile(std::min(cvCeil(inputWidth * scale), picture.cols),
                        std::min(cvCeil(inputHeight * scale), picture.rows));
    QList<cv::Rect> tiles;
    for (int y : tileStarts(picture.rows, tile.height)) {
        for (int x : tileStarts(picture.cols, tile.width))
            tiles.append({{x, y}, tile});
    }
    return tiles;
}

/// How sure the network is of a face once that is centred, upright, of the given height, and mirrored or as it is.
float scoreCentred(const cv::Mat& picture, const QRectF& box, double height, bool isMirrored, double tilt = 0)
{
    const double scale = height / box.height();
    const QPointF middle(inputWidth / 2, inputHeight / 2);
    const cv::Point2d centre(box.center().x(), box.center().y());
    cv::Mat placing = cv::getRotationMatrix2D(centre, tilt, scale);
    if (isMirrored) {
        placing.at<double>(0, 0) *= -1;
        placing.at<double>(0, 1) *= -1;
    }
    placing.at<double>(0, 2) = middle.x() - placing.at<double>(0, 0) * centre.x - placing.at<double>(0, 1) * centre.y;
    placing.at<double>(1, 2) = middle.y() - placing.at<double>(1, 0) * centre.x - placing.at<double>(1, 1) * centre.y;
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
float scoreAtEverySize(const cv::Mat& picture, const QRectF& box)
{
    float total = 0;
    for (const double height : confirmationHeights)
        total += scoreCentred(picture, box, height, true);
    return total / std::size(confirmationHeights);
}

double area(const QRectF& box)
{
    return box.width() * box.height();
}

/// A box that holds two faces of a group is a place of its own, so that it takes neither face's sightings.
bool isSamePlace(const QRectF& one, const QRectF& other)
{
    return area(one & other) > samePlaceOverlap * std::max(area(one), area(other));
}

bool isPartOf(const QRectF& part, const QRectF& face)
{
    return area(part & face) > partOverlap * area(part);
}

cv::Mat evened(const cv::Mat& shades)
{
    cv::Mat result;
    cv::createCLAHE(evenedContrast, {evenedTiles, evenedTiles})->apply(shades, result);
    return result;
}

/// Each place where any pass saw something like a face, with the box of its surest sighting that no tile cut off.
QList<Sighting> sightingsIn(const cv::Mat& picture, const cv::Mat& evenedPicture)
{
    struct Look {
        Pass pass;
        cv::Rect tile;
    };
    QList<Look> looks;
    for (const Pass& pass : passes) {
        for (const cv::Rect& tile : tilesOf(picture, pass.division))
            looks.append({pass, tile});
    }
    std::vector<QList<Face>> seen(looks.size());
    OpenCv::inParallel(int(looks.size()), [&](int index) {
        const Look& look = looks[index];
        seen[index] = facesInTile(look.pass.isEvened ? evenedPicture : picture, look.tile, leastScoreToConfirm);
    });
    QList<std::pair<Face, Pass>> found;
    for (qsizetype index = 0; index < looks.size(); ++index) {
        for (const Face& face : seen[index])
            found.append({face, looks[index].pass});
    }
    std::ranges::sort(found, {}, [](const auto& each) { return std::pair(each.first.isCutOff, -each.first.score); });

    QList<Sighting> sightings;
    for (const auto& [face, pass] : found) {
        auto same =
            std::ranges::find_if(sightings, [&](const Sighting& seen) { return isSamePlace(seen.box, face.box); });
        if (same == sightings.end())
            same = sightings.insert(sightings.end(), {face.box});
        if (!pass.isEvened) {
            float& score = pass.division == 1 ? same->wholeScore : same->tileScore;
            score = std::max(score, face.score);
        }
    }
    return sightings;
}

bool isFace(const cv::Mat& picture, const cv::Mat& shades, const Sighting& sighting)
{
    const bool isSure = sighting.wholeScore > leastScore;
    const bool isSureInTile = sighting.tileScore > leastScoreInTile;
    if (isSure || isSureInTile) {
        const float alone = scoreAtEverySize(picture, sighting.box);
        if ((isSure && alone > leastScoreAlone) || (isSureInTile && alone > leastScoreInTile))
            return true;
    }
    if (sighting.box.height() < leastHeightToConfirm || !looksFrontal(shades, sighting.box))
        return false;
    const bool isSeenAsItIs = sighting.wholeScore > 0 || sighting.tileScore > 0;
    return isSeenAsItIs || scoreAtEverySize(picture, sighting.box) > leastScoreAloneOfEvened;
}

bool isSureEnlarged(const cv::Mat& evenedPicture, const TiltedFace& proposal)
{
    const auto isSure = [&](double height, bool isMirrored) {
        return scoreCentred(evenedPicture, proposal.box, height, isMirrored, proposal.tilt) > leastScoreOfProposal;
    };
    return std::ranges::any_of(enlargedProposalHeights,
                               [&](double height) { return isSure(height, false) && isSure(height, true); });
}

bool isProposedFace(const cv::Mat& shades, const cv::Mat& evenedPicture, const TiltedFace& proposal)
{
    return featureVotes(shades, proposal) >= leastFeatureVotes && isSureEnlarged(evenedPicture, proposal);
}

QList<QRectF> facesIn(const cv::Mat& picture)
{
    cv::Mat shades, evenedPicture;
    cv::cvtColor(picture, shades, cv::COLOR_RGB2GRAY);
    const cv::Mat evenedShades = evened(shades);
    cv::cvtColor(evenedShades, evenedPicture, cv::COLOR_GRAY2RGB);
    QList<QRectF> boxes;
    for (const Sighting& sighting : sightingsIn(picture, evenedPicture)) {
        const bool isNew = std::ranges::none_of(boxes, std::bind_front(isPartOf, sighting.box));
        if (isNew && isFace(picture, shades, sighting))
            boxes.append(sighting.box);
    }
    for (const TiltedFace& proposal : frontalFaces(evenedShades, searchEdge)) {
        const bool isNew = std::ranges::none_of(boxes, std::bind_front(isSameFace, proposal.box));
        if (isNew && isProposedFace(shades, evenedPicture, proposal))
            boxes.append(proposal.box);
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
