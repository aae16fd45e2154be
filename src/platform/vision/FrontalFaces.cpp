#include "platform/vision/FrontalFaces.h"

#include "platform/base/Problem.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <mutex>

namespace parvalo::Vision {
namespace {

/// The box is looked at with this share of its size around it, at this height, as the detectors were trained.
constexpr double surroundings = 0.5;
constexpr double boxHeight = 80;
constexpr int smallestWindow = 40;
constexpr int largestWindow = 160;
constexpr double windowGrowth = 1.05;
/// Windows that find the face, of all the nearby places and sizes tried: of the first detector, and the fewer those
/// are, the more of the second. Patterns that only resemble a face win one or two of the first; the second alone also
/// finds the heads on coins.
struct Votes {
    int first;
    int second;
};
constexpr Votes enoughVotes[] = {{3, 0}, {2, 8}, {1, 32}};
/// The stricter detector looks over the whole picture enlarged up to this much, so that the faces of a group fill the
/// window it was trained on, and a face is where more than this many of its windows agree.
constexpr double largestEnlargement = 2;
constexpr int enlargedEdge = 2048;
constexpr int patternWindow = 45;
constexpr double proposalGrowth = 1.1;
constexpr int agreeingWindows = 2;

class Cascade {
public:
    explicit Cascade(const char* fileName)
        : m_path(std::string(FACE_CASCADES) + "/" + fileName)
    {
    }

    /// Every window that finds a face, unmerged, so that their number tells how sure the detector is.
    std::vector<cv::Rect> windows(const cv::Mat& shades)
    {
        return found(shades, windowGrowth, 0, {smallestWindow, smallestWindow}, {largestWindow, largestWindow});
    }

    /// The faces where more than that many windows agree, of any size from the smallest.
    std::vector<cv::Rect> faces(const cv::Mat& shades, double growth, int agreeing, int smallest)
    {
        return found(shades, growth, agreeing, {smallest, smallest}, {});
    }

private:
    std::vector<cv::Rect> found(const cv::Mat& shades, double growth, int agreeing, cv::Size smallest, cv::Size largest)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_classifier.empty() && !m_classifier.load(m_path))
            throw Problem(u"Blur faces needs OpenCV’s face detectors. Install the opencv-data package."_s);
        std::vector<cv::Rect> result;
        m_classifier.detectMultiScale(shades, result, growth, agreeing, 0, smallest, largest);
        return result;
    }

    std::string m_path;
    std::mutex m_mutex;
    cv::CascadeClassifier m_classifier;
};

Cascade& patterns()
{
    static Cascade instance("lbpcascades/lbpcascade_frontalface_improved.xml");
    return instance;
}

Cascade& features()
{
    static Cascade instance("haarcascades/haarcascade_frontalface_alt2.xml");
    return instance;
}

double area(const QRectF& box)
{
    return box.width() * box.height();
}

constexpr double sameFaceOverlap = 0.5;

} // namespace

bool isSameFace(const QRectF& one, const QRectF& other)
{
    return area(one & other) > sameFaceOverlap * std::min(area(one), area(other));
}

bool looksFrontal(const cv::Mat& shades, const QRectF& box)
{
    const QRectF whole(0, 0, shades.cols, shades.rows);
    const QRect around = box.adjusted(-surroundings * box.width(), -surroundings * box.height(),
                                      surroundings * box.width(), surroundings * box.height())
                             .toRect()
                         & whole.toRect();
    if (around.isEmpty())
        return false;
    const double scale = boxHeight / box.height();
    cv::Mat view;
    cv::resize(shades({around.x(), around.y(), around.width(), around.height()}), view, {}, scale, scale,
               scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);

    const auto votes = [&](Cascade& cascade) {
        return std::ranges::count_if(cascade.windows(view), [&](const cv::Rect& window) {
            return isSameFace(box, QRectF(around.x() + window.x / scale, around.y() + window.y / scale,
                                          window.width / scale, window.height / scale));
        });
    };
    const int first = int(votes(patterns()));
    if (first == 0)
        return false;
    const int second = first >= enoughVotes[0].first ? 0 : int(votes(features()));
    return std::ranges::any_of(enoughVotes,
                               [&](Votes enough) { return first >= enough.first && second >= enough.second; });
}

QList<QRectF> frontalFaces(const cv::Mat& shades)
{
    const double scale = std::min(largestEnlargement, double(enlargedEdge) / std::max(shades.cols, shades.rows));
    cv::Mat view;
    cv::resize(shades, view, {}, scale, scale, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    QList<QRectF> found;
    for (const cv::Rect& face : patterns().faces(view, proposalGrowth, agreeingWindows, patternWindow))
        found.append(QRectF(face.x / scale, face.y / scale, face.width / scale, face.height / scale));
    return found;
}

} // namespace parvalo::Vision
