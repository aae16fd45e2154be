#include "platform/vision/FrontalFaces.h"

#include "platform/base/Problem.h"
#include "platform/vision/Copies.h"
#include "platform/vision/OpenCv.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <array>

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
constexpr double proposalGrowth = 1.1;
constexpr int agreeingWindows = 2;
/// As OpenCV merges the windows that agree.
constexpr double sameWindowMargin = 0.2;
/// Each look is shared out among the threads by the sizes of window that it tries, from the detector's own of 45
/// pixels, in parts of about equal work: the small windows are many and the large ones few.
constexpr int windowParts[] = {45, 61, 111};
/// Heads in a group are often tilted, more than the detector allows for.
constexpr double tilts[] = {0, -10, 10, -20, 20};

/// A classifier keeps what it works out of the picture it looks at, so each thread needs a copy of its own.
class Cascade {
public:
    explicit Cascade(const char* fileName)
        : m_copies([path = std::string(FACE_CASCADES) + "/" + fileName] {
            cv::CascadeClassifier classifier;
            if (!classifier.load(path))
                throw Problem(u"Blur faces needs OpenCV’s face detectors. Install the opencv-data package."_s);
            return classifier;
        })
    {
    }

    /// Every window that finds a face, unmerged, so that their number tells how sure the detector is.
    std::vector<cv::Rect> windows(const cv::Mat& shades)
    {
        return found(shades, windowGrowth, {smallestWindow, smallestWindow}, {largestWindow, largestWindow});
    }

    /// Every window of a side from the smallest to the largest, none when it is 0, that finds a face, unmerged.
    std::vector<cv::Rect> windows(const cv::Mat& shades, double growth, int smallest, int largest)
    {
        return found(shades, growth, {smallest, smallest}, {largest, largest});
    }

private:
    std::vector<cv::Rect> found(const cv::Mat& shades, double growth, cv::Size smallest, cv::Size largest)
    {
        return m_copies.with([&](cv::CascadeClassifier& classifier) {
            std::vector<cv::Rect> result;
            classifier.detectMultiScale(shades, result, growth, 0, 0, smallest, largest);
            return result;
        });
    }

    Copies<cv::CascadeClassifier> m_copies;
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

/// The picture turned about its middle by the tilt, enlarged, on a canvas that holds all of it.
struct TurnedView {
    cv::Mat pixels;
    cv::Matx23d back; ///< From the view to the picture.
    double scale;
};

TurnedView turned(const cv::Mat& shades, int largestEdge, double tilt)
{
    const double scale = std::min(largestEnlargement, double(largestEdge) / std::max(shades.cols, shades.rows));
    const cv::Point2d middle(shades.cols / 2.0, shades.rows / 2.0);
    const cv::Size canvas = OpenCv::turnedSize(shades.size(), tilt, scale);
    const cv::Mat placing = OpenCv::turningAbout(middle, tilt, scale, {canvas.width / 2.0, canvas.height / 2.0});
    cv::Mat turnedBack;
    cv::invertAffineTransform(placing, turnedBack);
    // The turning takes pixels by their centres, as resizing does, so that an upright look is a plain enlargement.
    cv::Mat ofPixels = placing.clone();
    ofPixels.col(2) += ofPixels.colRange(0, 2) * cv::Mat(cv::Vec2d(0.5, 0.5)) - 0.5;
    TurnedView view{{}, turnedBack, scale};
    cv::warpAffine(shades, view.pixels, ofPixels, canvas, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return view;
}

/// The faces where more than so many windows agree, as boxes of the picture with the head upright at the tilt.
QList<TiltedFace> facesOf(std::vector<cv::Rect> windows, const TurnedView& view, QSize pictureSize, double tilt)
{
    cv::groupRectangles(windows, agreeingWindows, sameWindowMargin);
    QList<TiltedFace> found;
    for (const cv::Rect& face : windows) {
        const cv::Point2d centre = view.back * cv::Vec3d(face.x + face.width / 2.0, face.y + face.height / 2.0, 1);
        const double side = face.width / view.scale;
        const QRectF box =
            QRectF(centre.x - side / 2, centre.y - side / 2, side, side) & QRectF(QPointF(), pictureSize);
        if (!box.isEmpty())
            found.append({box, tilt});
    }
    return found;
}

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

int featureVotes(const cv::Mat& shades, const TiltedFace& face)
{
    // The box with its surroundings, turned so that the head is upright, at the height the detectors were trained on.
    const double scale = boxHeight / face.box.height();
    const cv::Size size(cvCeil(face.box.width() * scale * (1 + 2 * surroundings)),
                        cvCeil(boxHeight * (1 + 2 * surroundings)));
    const cv::Point2d centre(face.box.center().x(), face.box.center().y());
    const cv::Mat placing = OpenCv::turningAbout(centre, face.tilt, scale, {size.width / 2.0, size.height / 2.0});
    cv::Mat view;
    cv::warpAffine(shades, view, placing, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);

    QRectF upright({}, face.box.size() * scale);
    upright.moveCenter(QPointF(size.width / 2.0, size.height / 2.0));
    return int(std::ranges::count_if(features().windows(view), [&](const cv::Rect& window) {
        return isSameFace(upright, QRectF(window.x, window.y, window.width, window.height));
    }));
}

QList<TiltedFace> frontalFaces(const cv::Mat& shades, int largestEdge)
{
    constexpr int parts = std::size(windowParts);
    std::array<TurnedView, std::size(tilts)> views;
    OpenCv::inParallel(int(views.size()), [&](int look) { views[look] = turned(shades, largestEdge, tilts[look]); });
    std::array<std::vector<cv::Rect>, std::size(tilts) * parts> windows;
    OpenCv::inParallel(int(windows.size()), [&](int piece) {
        const int part = piece % parts;
        const int largest = part + 1 < parts ? windowParts[part + 1] - 1 : 0;
        windows[piece] = patterns().windows(views[piece / parts].pixels, proposalGrowth, windowParts[part], largest);
    });
    QList<TiltedFace> found;
    for (size_t look = 0; look < views.size(); ++look) {
        std::vector<cv::Rect> all;
        for (int part = 0; part < parts; ++part)
            all.insert(all.end(), windows[look * parts + part].begin(), windows[look * parts + part].end());
        found += facesOf(std::move(all), views[look], QSize(shades.cols, shades.rows), tilts[look]);
    }
    return found;
}

} // namespace parvalo::Vision
