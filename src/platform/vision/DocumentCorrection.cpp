#include "platform/vision/DocumentOutline.h"

#include "platform/vision/OpenCv.h"

#include <opencv2/imgproc.hpp>

#include <QLineF>

#include <cmath>

namespace parvalo::Vision {
namespace {

/// The warp reads and writes at most this many pixels a side.
constexpr int longestWarpedEdge = 32766;
constexpr int lightingEdge = 256;
/// Print up to this size on the small copy is told from the paper around it.
constexpr int largestPrint = 9;
/// What is darker than this share of the brightest paper is a picture on the page, not a shadow.
constexpr double deepestShadow = 0.45;
/// The darkest print is that of this share of the page, the middles of its strokes.
constexpr double darkestShare = 0.01;
/// The edges of a straightened page may still show the table, which is no print.
constexpr double edgeShare = 0.03;
/// Shares of the paper's brightness, counted in steps of this many to one.
constexpr double shareSteps = 200;

/// A phone's usual lens, its focal length in shares of the picture's longer side. Four corners hardly tell it: a
/// pixel's error in one of them moves it from a wide angle to none at all.
constexpr double usualFocus = 0.8;
/// A page is never longer than this many times its width, or wider than this many times its length.
constexpr double longestProportion = 8;

/// The width of the rectangle whose picture the corners are, over its height, as a camera with the usual lens,
/// looking at the middle of the picture, sees it; none when the corners cannot be the picture of a rectangle.
std::optional<double> trueProportion(QSize size, const Corners& corners)
{
    const auto point = [&](QPointF corner) {
        return cv::Vec3d(corner.x() - size.width() / 2.0, corner.y() - size.height() / 2.0, 1);
    };
    const cv::Vec3d topLeft = point(corners[0]), topRight = point(corners[1]), bottomRight = point(corners[2]),
                    bottomLeft = point(corners[3]);
    // How far each corner lies, against the top left, gives the directions of the page's top and side in space.
    const double across = topRight.cross(bottomRight).dot(bottomLeft),
                 down = bottomLeft.cross(bottomRight).dot(topRight);
    if (across == 0 || down == 0)
        return {};
    const cv::Vec3d top = topLeft.cross(bottomRight).dot(bottomLeft) / across * topRight - topLeft;
    const cv::Vec3d side = topLeft.cross(bottomRight).dot(topRight) / down * bottomLeft - topLeft;
    // Sides that hardly converge make the depth count for little, so a lens other than the usual one errs little.
    const double focus = usualFocus * std::max(size.width(), size.height());
    const auto length = [focus](const cv::Vec3d& direction) {
        return std::hypot(direction[0], direction[1], focus * direction[2]);
    };
    const double proportion = length(top) / length(side);
    if (!std::isfinite(proportion) || proportion > longestProportion || proportion < 1 / longestProportion)
        return {};
    return proportion;
}

} // namespace

Image perspectiveCorrected(const Image& image, const Corners& corners)
{
    const auto longer = [&](int from, int to, int otherFrom, int otherTo) {
        return std::max(QLineF(corners[from], corners[to]).length(),
                        QLineF(corners[otherFrom], corners[otherTo]).length());
    };
    // Seen at a slant, the far part of the page is foreshortened, so its sides are shorter than its true shape
    // has them: the page takes its own proportions, grown from the longest side seen.
    double width = longer(0, 1, 3, 2), height = longer(0, 3, 1, 2);
    if (const auto proportion = trueProportion(image.size(), corners)) {
        if (width / *proportion >= height)
            height = width / *proportion;
        else
            width = height * *proportion;
    }
    const auto edge = [](double length) { return std::clamp(qRound(length), 1, longestWarpedEdge); };
    const cv::Size size(edge(width), edge(height));

    // The library counts from the middle of the first pixel.
    std::array<cv::Point2f, 4> source;
    std::ranges::transform(corners, source.begin(),
                           [](QPointF corner) { return cv::Point2d(corner.x() - 0.5, corner.y() - 0.5); });
    const float right = size.width - 0.5f, bottom = size.height - 0.5f;
    const std::array<cv::Point2f, 4> target{{{-0.5f, -0.5f}, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}}};

    return OpenCv::attempt([&] {
        cv::Mat flat;
        cv::warpPerspective(OpenCv::colours(image), flat, cv::getPerspectiveTransform(source.data(), target.data()),
                            size, cv::INTER_CUBIC, cv::BORDER_REPLICATE);
        return OpenCv::toImage(flat);
    });
}

Image paperColour(const Image& image)
{
    return OpenCv::attempt([&] {
        cv::Mat paper = OpenCv::colours(image.fitted(lightingEdge));
        cv::morphologyEx(paper, paper, cv::MORPH_CLOSE, cv::Mat::ones(largestPrint, largestPrint, CV_8U));

        // Light and shadow change the paper's brightness, hardly its tint. What has another tint is coloured print.
        std::vector<cv::Mat> channels;
        cv::split(paper, channels);
        cv::Mat brightness = cv::max(cv::max(channels[0], channels[1]), channels[2]);
        const cv::Mat whiteness = cv::min(cv::min(channels[0], channels[1]), channels[2]);
        // On a page that is bare paper to its edges the mean can round above every pixel, and no paper would be
        // left to take the light from: the page would turn black and its print be evened away to white.
        double lightest = 0;
        cv::minMaxLoc(whiteness, nullptr, &lightest);
        const cv::Mat bare = whiteness >= std::min(cv::mean(whiteness)[0], lightest);
        const cv::Scalar tint = cv::mean(paper, bare);
        const double level = std::max(cv::mean(brightness, bare)[0], 1.0);

        brightness = cv::max(brightness, deepestShadow * level);
        cv::GaussianBlur(brightness, brightness, {}, 1);
        for (size_t index = 0; index < channels.size(); ++index)
            channels[index] = brightness * (tint[int(index)] / level);
        cv::merge(channels, paper);
        return OpenCv::toImage(paper).resized(image.size());
    });
}

double printDarkness(const Image& image, const Image& paper)
{
    return OpenCv::attempt([&] {
        cv::Mat shares;
        cv::divide(OpenCv::shades(image), cv::max(OpenCv::shades(paper), 1), shares, shareSteps, CV_8U);
        const int left = int(edgeShare * shares.cols), top = int(edgeShare * shares.rows);
        shares = shares(cv::Rect(left, top, shares.cols - 2 * left, shares.rows - 2 * top));
        cv::Mat counts;
        const int steps = 256;
        const float range[] = {0, 256};
        const float* ranges[] = {range};
        cv::calcHist(&shares, 1, nullptr, {}, counts, 1, &steps, ranges);
        const double darkest = darkestShare * double(shares.total());
        double counted = 0;
        for (int share = 0; share < steps; ++share) {
            counted += counts.at<float>(share);
            if (counted > darkest)
                return share / shareSteps;
        }
        return 1.0;
    });
}

} // namespace parvalo::Vision
