#include "platform/vision/CodeAreas.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace parvalo::Vision {
namespace {

/// A module's edge rises by at least this many shades over a pixel or two.
constexpr int sharpEdge = 64;
/// Edges this far apart, as a share of the longer side, belong to one patch; the modules of a small code are closer.
constexpr double joiningShare = 1.0 / 150;
constexpr int nearestJoin = 9;
/// No code is smaller than this in pixels, nor longer than this many times its height. The longest Data Matrix is four
/// times as long as high, and its patch loses an edge where the code ends at the picture's.
constexpr int smallestSide = 16;
constexpr double mostStretched = 5;
/// The least share of a patch's box that its edges fill: a code is dense, the outline of a thing is not.
constexpr double leastFilled = 0.45;
constexpr std::size_t mostAreas = 16;
/// What is kept around a patch, as a share of its size and in pixels.
constexpr double surrounding = 0.1;
constexpr int leastSurrounding = 4;

cv::Mat square(int side)
{
    return cv::getStructuringElement(cv::MORPH_RECT, {side, side});
}

bool looksLikeACode(const cv::Size2f& size, int filled)
{
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter >= smallestSide && longer <= mostStretched * shorter && filled >= leastFilled * size.area();
}

/// The least rectangle round the points, its sides turned by no more than 45° from the picture's.
cv::RotatedRect leastAround(const std::vector<cv::Point>& points)
{
    cv::RotatedRect around = cv::minAreaRect(points);
    while (around.angle > 45) {
        around.angle -= 90;
        std::swap(around.size.width, around.size.height);
    }
    while (around.angle < -45) {
        around.angle += 90;
        std::swap(around.size.width, around.size.height);
    }
    return around;
}

/// How much of what lies around a patch is taken beside a side of it that long.
double surroundingOf(double side)
{
    return surrounding * side + leastSurrounding;
}

cv::Size2f surrounded(const cv::Size2f& size)
{
    return {float(size.width + 2 * surroundingOf(size.width)), float(size.height + 2 * surroundingOf(size.height))};
}

struct Strokes {
    /// Within 45° either way of the picture's sides.
    double degrees = 0;
    /// From 0, edges that run every way, to 1, edges that all run at that angle or at right angles to it.
    double agreement = 0;
};

/// The way that the edges in the shades mostly run, each counted by its sharpness. Turned four times over, the
/// directions of a code's edges, which cross at right angles, fall together.
Strokes strokes(const cv::Mat& shades)
{
    cv::Mat across, down, sharpness, direction;
    cv::Sobel(shades, across, CV_32F, 1, 0);
    cv::Sobel(shades, down, CV_32F, 0, 1);
    cv::cartToPolar(across, down, sharpness, direction);
    cv::Mat cosines, sines;
    cv::polarToCart(sharpness, direction * 4, cosines, sines);
    const double total = cv::sum(sharpness)[0];
    const double x = cv::sum(cosines)[0], y = cv::sum(sines)[0];
    if (total <= 0)
        return {};
    return {std::atan2(y, x) / 4 * 180 / CV_PI, std::hypot(x, y) / total};
}

/// The patch with what lies around it, when both its sides and the edges in the area run off the picture's sides by
/// more than a degree or two, and agree on the angle, as a code's do. The patch's sides give the angle more nearly: the
/// edges of small modules lean towards the pixels' own. Most patches of a photograph that are turned are not so.
std::optional<cv::RotatedRect> turnedPatch(const cv::RotatedRect& patch, const cv::Mat& area)
{
    constexpr double leastTilt = 1.5, mostDisagreement = 7, leastAgreement = 0.2;
    if (std::abs(patch.angle) <= leastTilt || patch.size.empty())
        return {};
    const Strokes edges = strokes(area);
    if (std::abs(edges.degrees) <= leastTilt
        || std::abs(std::remainder(edges.degrees - patch.angle, 90.0)) > mostDisagreement
        || edges.agreement < leastAgreement)
        return {};
    return cv::RotatedRect(patch.center, surrounded(patch.size), patch.angle);
}

} // namespace

std::vector<CodeArea> codeAreas(const cv::Mat& shades)
{
    cv::Mat gradient, patches;
    cv::morphologyEx(shades, gradient, cv::MORPH_GRADIENT, square(3));
    const int join = std::max(nearestJoin, int(joiningShare * std::max(shades.cols, shades.rows)));
    cv::morphologyEx(gradient > sharpEdge, patches, cv::MORPH_CLOSE, square(join));
    cv::morphologyEx(patches, patches, cv::MORPH_OPEN, square(5));

    cv::Mat labels, stats, centres;
    const int count = cv::connectedComponentsWithStats(patches, labels, stats, centres, 8, CV_32S);
    // The outer outline of every patch, a patch in another's hole too, and those of the holes.
    std::vector<std::vector<cv::Point>> outlines;
    std::vector<cv::Vec4i> nesting;
    cv::findContours(patches, outlines, nesting, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::RotatedRect> sides(count);
    for (std::size_t outline = 0; outline < outlines.size(); ++outline) {
        constexpr int parent = 3;
        if (nesting[outline][parent] < 0)
            sides[labels.at<int>(outlines[outline].front())] = leastAround(outlines[outline]);
    }

    std::vector<std::pair<int, CodeArea>> candidates; // By the size of the patch's box.
    for (int patch = 1; patch < count; ++patch) {
        const cv::Rect box(stats.at<int>(patch, cv::CC_STAT_LEFT), stats.at<int>(patch, cv::CC_STAT_TOP),
                           stats.at<int>(patch, cv::CC_STAT_WIDTH), stats.at<int>(patch, cv::CC_STAT_HEIGHT));
        const int filled = stats.at<int>(patch, cv::CC_STAT_AREA);
        const bool upright = looksLikeACode(box.size(), filled);
        // A turned code fills less of its box the longer it is, but as much of the patch's own sides.
        if (!upright && !looksLikeACode(sides[patch].size, filled))
            continue;
        const int across = int(surroundingOf(box.width));
        const int down = int(surroundingOf(box.height));
        const cv::Rect area = cv::Rect(box.x - across, box.y - down, box.width + 2 * across, box.height + 2 * down)
                              & cv::Rect({}, shades.size());
        const CodeArea candidate{area, turnedPatch(sides[patch], shades(area))};
        if (upright || candidate.turned)
            candidates.emplace_back(box.area(), candidate);
    }
    std::ranges::sort(candidates, std::greater(), &std::pair<int, CodeArea>::first);

    std::vector<CodeArea> areas;
    for (const CodeArea& candidate : candidates | std::views::values) {
        const bool overlaps =
            std::ranges::any_of(areas, [&](const CodeArea& taken) { return !(taken.box & candidate.box).empty(); });
        if (!overlaps && areas.size() < mostAreas)
            areas.push_back(candidate);
    }
    return areas;
}

} // namespace parvalo::Vision
