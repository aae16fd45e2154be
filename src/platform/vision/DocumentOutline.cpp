#include "platform/vision/DocumentOutline.h"

#include "platform/vision/OpenCv.h"
#include "platform/vision/SubjectMask.h"

#include <opencv2/imgproc.hpp>

namespace parvalo::Vision {
namespace {

using Quad = std::array<cv::Point2f, 4>;
using Contour = std::vector<cv::Point>;

constexpr int workingEdge = 800;
constexpr int printWidth = 7;
/// Shares of the picture.
constexpr double smallestPage = 0.08;
constexpr double largestPage = 0.97;

constexpr int samplesPerSide = 48;
/// How far from a guessed side, and from a fitted one, its edge is looked for, in pixels.
constexpr int roughReach = 10;
constexpr int fineReach = 2;
/// The least difference in colour across an edge.
constexpr double faintestEdge = 7;
/// A page gets lighter towards its inside. An edge that gets darker is more likely print, and counts for less.
constexpr double darkeningWeight = 0.3;
/// An outline this sure is preferred for its size alone, so that a table on the page doesn't beat the page.
constexpr double convincing = 0.75;
/// How much lighter than its surroundings a page is at least, in the sum of the channels.
constexpr double leastLightening = 9;
constexpr int marginWidth = 8;

cv::Mat square(int side)
{
    return cv::Mat::ones(side, side, CV_8U);
}

/// The picture with its print wiped out.
cv::Mat blankPaper(const cv::Mat& colours)
{
    cv::Mat paper;
    cv::morphologyEx(colours, paper, cv::MORPH_CLOSE, square(printWidth));
    cv::GaussianBlur(paper, paper, {}, 1);
    return paper;
}

/// Black and white pictures in which the page may be a shape of its own, drawn from its colours and edges.
std::vector<cv::Mat> silhouettes(const cv::Mat& paper)
{
    std::vector<cv::Mat> all;
    std::vector<cv::Mat> channels;
    cv::split(paper, channels);
    const cv::Mat whiteness = cv::min(cv::min(channels[0], channels[1]), channels[2]);
    const double middle = cv::threshold(whiteness, all.emplace_back(), 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    for (const double factor : {0.75, 1.25})
        all.push_back(whiteness > middle * factor);

    for (const double threshold : {12, 25, 75}) {
        cv::Mat edges;
        cv::Canny(paper, edges, threshold / 2, threshold);
        cv::dilate(edges, all.emplace_back(), square(3));
    }
    return all;
}

/// The page as the subject network sees it, where the colours and edges leave it unclear.
std::vector<cv::Mat> subjectSilhouette(const cv::Mat& colours)
{
    if (const auto subject = canFindSubjects() ? subjectMask(OpenCv::toImage(colours)) : std::nullopt)
        return {OpenCv::shades(*subject) > 127};
    return {};
}

/// Clockwise, starting at the corner from which the side runs most nearly to the right.
Quad ordered(Contour corners)
{
    if (cv::contourArea(corners, true) < 0)
        std::ranges::reverse(corners);
    const auto rightward = [&](int index) {
        const cv::Point side = corners[(index + 1) % 4] - corners[index];
        return side.x / cv::norm(side);
    };
    std::ranges::rotate(corners, corners.begin() + std::ranges::max({0, 1, 2, 3}, {}, rightward));
    return {corners[0], corners[1], corners[2], corners[3]};
}

std::vector<Quad> quadsIn(const cv::Mat& silhouette)
{
    std::vector<Contour> contours;
    cv::findContours(silhouette, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    std::vector<Quad> quads;
    for (const Contour& contour : contours) {
        Contour hull, corners;
        cv::convexHull(contour, hull);
        if (cv::contourArea(hull) < smallestPage * silhouette.total())
            continue;
        for (const double tolerance : {0.01, 0.02, 0.04}) {
            cv::approxPolyDP(hull, corners, tolerance * cv::arcLength(hull, true), true);
            if (corners.size() == 4) {
                quads.push_back(ordered(corners));
                break;
            }
        }
    }
    return quads;
}

/// Along a side, the places within reach where the colour changes most, as far as it does change.
std::vector<cv::Point2f> edgeAlong(const cv::Mat& paper, cv::Point2f from, cv::Point2f to, int reach)
{
    const cv::Point2f across = cv::Point2f(from.y - to.y, to.x - from.x) / cv::norm(to - from);
    const cv::Rect inside({}, paper.size());
    const auto change = [&](cv::Point2f place) {
        const cv::Point before = place - across * 1.5, after = place + across * 1.5;
        if (!inside.contains(before) || !inside.contains(after))
            return 0.0;
        const cv::Vec3d inward = cv::Vec3d(paper.at<cv::Vec3b>(after)) - cv::Vec3d(paper.at<cv::Vec3b>(before));
        return cv::norm(inward) * (cv::sum(inward)[0] > 0 ? 1 : darkeningWeight);
    };

    std::vector<cv::Point2f> edge;
    for (int sample = 1; sample <= samplesPerSide; ++sample) {
        const cv::Point2f onSide = from + (to - from) * (sample / (samplesPerSide + 1.0));
        std::vector<cv::Point2f> places;
        for (int offset = -roughReach; offset <= roughReach; ++offset)
            places.push_back(onSide + across * offset);
        // In grass or gravel the colour changes everywhere, so only the greatest change around counts.
        const cv::Point2f steepest = std::ranges::max(places, {}, change);
        if (change(steepest) >= faintestEdge && cv::norm(steepest - onSide) <= reach + 0.5)
            edge.push_back(steepest);
    }
    return edge;
}

/// With each side moved onto the edge beside it.
std::optional<Quad> fittedToEdges(const Quad& rough, const cv::Mat& paper)
{
    std::array<cv::Vec3d, 4> sides;
    for (size_t index = 0; index < 4; ++index) {
        const auto edge = edgeAlong(paper, rough[index], rough[(index + 1) % 4], roughReach);
        if (edge.size() < samplesPerSide / 4)
            return {};
        cv::Vec4f line;
        cv::fitLine(edge, line, cv::DIST_L1, 0, 0.01, 0.01);
        sides[index] = cv::Vec3d(line[2], line[3], 1).cross({line[0], line[1], 0});
    }

    Quad quad;
    for (size_t index = 0; index < 4; ++index) {
        const cv::Vec3d crossing = sides[(index + 3) % 4].cross(sides[index]);
        quad[index] = cv::Point2d(crossing[0] / crossing[2], crossing[1] / crossing[2]);
        if (!(cv::norm(quad[index] - rough[index]) < workingEdge / 10.0))
            return {};
    }
    return quad;
}

/// A frame, a shaded box or a photo on a page that fills the picture has good edges too, and cutting the page down to
/// it would lose the rest. None of them is lighter than what lies around it.
bool standsOut(const Quad& quad, const cv::Mat& paper)
{
    const Contour corners(quad.begin(), quad.end());
    cv::Mat inside = cv::Mat::zeros(paper.size(), CV_8U);
    cv::Mat margin = inside.clone();
    cv::fillConvexPoly(inside, corners, 255);
    cv::polylines(margin, corners, true, 255, 4 * marginWidth);
    cv::polylines(margin, corners, true, 0, 2 * marginWidth);
    const auto lightness = [&](const cv::Mat& area) { return cv::sum(cv::mean(paper, area))[0]; };
    return lightness(margin & inside) >= lightness(margin & ~inside) + leastLightening;
}

/// The share of its weakest side that has an edge along it.
double confidenceIn(const Quad& quad, const cv::Mat& paper)
{
    const double share = cv::contourArea(quad) / paper.total();
    if (share < smallestPage || share > largestPage || !cv::isContourConvex(quad) || !standsOut(quad, paper))
        return 0;
    size_t weakest = samplesPerSide;
    for (size_t index = 0; index < 4; ++index)
        weakest = std::min(weakest, edgeAlong(paper, quad[index], quad[(index + 1) % 4], fineReach).size());
    return double(weakest) / samplesPerSide;
}

std::optional<DocumentOutline> bestOutline(const Image& image)
{
    const cv::Mat colours = OpenCv::colours(image.fitted(workingEdge));
    const cv::Mat paper = blankPaper(colours);

    std::vector<std::pair<double, Quad>> candidates;
    const auto add = [&](const std::vector<cv::Mat>& shapes) {
        for (const cv::Mat& silhouette : shapes) {
            for (const Quad& rough : quadsIn(silhouette)) {
                if (const auto quad = fittedToEdges(rough, paper))
                    candidates.emplace_back(confidenceIn(*quad, paper), *quad);
            }
        }
    };
    // The network takes longer than all the others together, so it is asked only where none of them shows the page
    // convincingly.
    add(silhouettes(paper));
    if (std::ranges::none_of(candidates, [](const auto& candidate) { return candidate.first >= convincing; }))
        add(subjectSilhouette(colours));
    if (candidates.empty())
        return {};

    const auto [confidence, quad] = std::ranges::max(candidates, {}, [](const auto& candidate) {
        return std::pair(std::min(candidate.first, convincing), cv::contourArea(candidate.second));
    });
    DocumentOutline outline{.confidence = confidence};
    std::ranges::transform(quad, outline.corners.begin(), [&](cv::Point2f corner) {
        return QPointF((corner.x + 0.5) * image.width() / paper.cols, (corner.y + 0.5) * image.height() / paper.rows);
    });
    return outline;
}

} // namespace

std::optional<DocumentOutline> documentOutline(const Image& image)
{
    return OpenCv::attempt([&] { return bestOutline(image); });
}

} // namespace parvalo::Vision
