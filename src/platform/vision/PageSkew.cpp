#include "platform/vision/PageSkew.h"

#include "platform/vision/OpenCv.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>

namespace parvalo::Vision {
namespace {

constexpr int workingEdge = 1000;
constexpr double widestSkew = 15;
constexpr double coarseStep = 0.5;
constexpr double fineStep = 0.05;
/// Less than this the recogniser follows by itself.
constexpr double leastSkew = 0.4;
/// Turning the lines level sharpens the rows of print at least this much, or they are not lines at all.
constexpr double leastSharpening = 1.15;
constexpr int fewestInkPixels = 500;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

/// The ink of a page: the shades on the side of the middle of which there are fewer. The rest is paper.
cv::Mat inkOf(const cv::Mat& small)
{
    cv::Mat ink;
    cv::threshold(small, ink, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    if (cv::countNonZero(ink) * size_t(2) > ink.total())
        ink = ~ink;
    return ink;
}

/// How sharply the ink falls into rows when the page is turned back by the angle: the sum of the squares of how
/// much ink each row has, which is greatest when every line of print fills a few rows and the gaps none.
double sharpness(const std::vector<cv::Point>& ink, cv::Size size, double degrees)
{
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    const double lowest = std::min(0.0, -size.width * sine);
    std::vector<double> rows(size_t(std::ceil(size.height * cosine + size.width * std::abs(sine))) + 2);
    for (const cv::Point& point : ink)
        rows[size_t(point.y * cosine - point.x * sine - lowest)] += 1;
    double total = 0;
    for (const double row : rows)
        total += row * row;
    return total;
}

/// The angle between the bounds, in steps, at which the rows are sharpest, and how sharp they are there.
std::pair<double, double> sharpest(const std::vector<cv::Point>& ink, cv::Size size, double from, double to,
                                   double step)
{
    std::pair best(0.0, -1.0);
    for (double degrees = from; degrees <= to + step / 2; degrees += step) {
        if (const double found = sharpness(ink, size, degrees); found > best.second)
            best = {degrees, found};
    }
    return best;
}

/// How far, in degrees, the lines of print are turned clockwise from level, or 0.
double skewOf(const Image& image)
{
    return OpenCv::attempt([&] {
        const cv::Mat small = OpenCv::shades(image.fitted(workingEdge));
        std::vector<cv::Point> ink;
        cv::findNonZero(inkOf(small), ink);
        if (ink.size() < fewestInkPixels)
            return 0.0;
        const double level = sharpness(ink, small.size(), 0);
        const double coarse = sharpest(ink, small.size(), -widestSkew, widestSkew, coarseStep).first;
        const auto [degrees, sharpnessThere] =
            sharpest(ink, small.size(), coarse - coarseStep, coarse + coarseStep, fineStep);
        return std::abs(degrees) >= leastSkew && sharpnessThere >= leastSharpening * level ? degrees : 0.0;
    });
}

Upright turnedUpright(const Image& image, double skew)
{
    return OpenCv::attempt([&] {
        const cv::Mat shades = OpenCv::shades(image);
        // Counted from the middle of the first pixel, as the library counts.
        const cv::Size size = OpenCv::turnedSize(shades.size(), skew, 1);
        const cv::Mat placing = OpenCv::turningAbout({(shades.cols - 1) / 2.0, (shades.rows - 1) / 2.0}, skew, 1,
                                                     {(size.width - 1) / 2.0, (size.height - 1) / 2.0});

        const cv::Mat small = OpenCv::fitted(shades, workingEdge);
        const double paper = cv::mean(small, ~inkOf(small))[0];

        cv::Mat turned;
        cv::warpAffine(shades, turned, placing, size, cv::INTER_CUBIC, cv::BORDER_CONSTANT, paper);
        const auto at = [&](int row, int column) { return placing.at<double>(row, column); };
        return Upright{OpenCv::toImage(turned), QTransform(at(0, 0), at(1, 0), at(0, 1), at(1, 1), at(0, 2), at(1, 2))};
    });
}

} // namespace

std::optional<Upright> turnedLevel(const Image& image)
{
    if (const double skew = skewOf(image); skew != 0)
        return turnedUpright(image, skew);
    return {};
}

} // namespace parvalo::Vision
