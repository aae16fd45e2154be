#include "platform/vision/CodeAreas.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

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

bool looksLikeACode(const cv::Rect& box, int filled)
{
    const auto [shorter, longer] = std::minmax(box.width, box.height);
    return shorter >= smallestSide && longer <= mostStretched * shorter && filled >= leastFilled * box.area();
}

} // namespace

std::vector<cv::Rect> codeAreas(const cv::Mat& shades)
{
    cv::Mat gradient, patches;
    cv::morphologyEx(shades, gradient, cv::MORPH_GRADIENT, square(3));
    const int join = std::max(nearestJoin, int(joiningShare * std::max(shades.cols, shades.rows)));
    cv::morphologyEx(gradient > sharpEdge, patches, cv::MORPH_CLOSE, square(join));
    cv::morphologyEx(patches, patches, cv::MORPH_OPEN, square(5));

    cv::Mat labels, stats, centres;
    const int count = cv::connectedComponentsWithStats(patches, labels, stats, centres, 8, CV_32S);
    std::vector<cv::Rect> candidates;
    for (int patch = 1; patch < count; ++patch) {
        const cv::Rect box(stats.at<int>(patch, cv::CC_STAT_LEFT), stats.at<int>(patch, cv::CC_STAT_TOP),
                           stats.at<int>(patch, cv::CC_STAT_WIDTH), stats.at<int>(patch, cv::CC_STAT_HEIGHT));
        if (looksLikeACode(box, stats.at<int>(patch, cv::CC_STAT_AREA)))
            candidates.push_back(box);
    }
    std::ranges::sort(candidates, std::greater(), &cv::Rect::area);

    std::vector<cv::Rect> areas;
    for (const cv::Rect& box : candidates) {
        const int across = int(surrounding * box.width) + leastSurrounding;
        const int down = int(surrounding * box.height) + leastSurrounding;
        const cv::Rect area = cv::Rect(box.x - across, box.y - down, box.width + 2 * across, box.height + 2 * down)
                              & cv::Rect({}, shades.size());
        const bool overlaps =
            std::ranges::any_of(areas, [&](const cv::Rect& taken) { return !(taken & area).empty(); });
        if (!overlaps && areas.size() < mostAreas)
            areas.push_back(area);
    }
    return areas;
}

} // namespace parvalo::Vision
