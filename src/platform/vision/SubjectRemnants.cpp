#include "platform/vision/SubjectRemnants.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <set>

namespace parvalo::Vision {
namespace {

/// Unsure patches at least this wide, in pixels of the network's picture, are broad: a rim or a strand is narrower.
constexpr int broadestStrand = 9;
/// A patch whose typical likelihood is below this is more likely background than subject.
constexpr double evenOdds = 0.5;
/// How far a strand stands out from what lies around it, and how wide that is.
constexpr double strandContrast = 0.1;
constexpr int strandWidth = 5;
/// A part of the picture with less solid subject than this share of the largest part is an island.
constexpr double smallestPart = 0.01;
/// How far past its solid part the subject's soft rim reaches, and how far beside what is likely subject a faint
/// pixel still goes with it, in pixels of the network's picture.
constexpr float rimWidth = 3;
constexpr float besideLikely = 2;
/// Pixels less likely than this are sure background.
constexpr double sureBackground = 0.05;
/// What the network rates at least this likely stays in a faint patch unless its colour is the background's.
constexpr double likelySubject = 0.6;
/// Colours are told apart in this many steps of each channel.
constexpr int colourSteps = 8;

cv::Mat disc(int diameter)
{
    return cv::getStructuringElement(cv::MORPH_ELLIPSE, {diameter, diameter});
}

/// What lies no farther than the distance from the given pixels.
cv::Mat within(const cv::Mat& pixels, float distance)
{
    cv::Mat away;
    cv::distanceTransform(~pixels, away, cv::DIST_L2, cv::DIST_MASK_5);
    return away <= distance;
}

/// What can be reached from the edges of the picture without crossing the solid subject: the holes in a subject are
/// left out, because what shows through them belongs to it.
cv::Mat outsideOf(const cv::Mat& solid)
{
    cv::Mat parts;
    cv::connectedComponents(~solid, parts, 4, CV_32S);
    std::set<int> touchingEdges;
    for (int x = 0; x < parts.cols; ++x)
        touchingEdges.insert({parts.at<int>(0, x), parts.at<int>(parts.rows - 1, x)});
    for (int y = 0; y < parts.rows; ++y)
        touchingEdges.insert({parts.at<int>(y, 0), parts.at<int>(y, parts.cols - 1)});

    cv::Mat outside = cv::Mat::zeros(solid.size(), CV_8U);
    for (int y = 0; y < parts.rows; ++y) {
        for (int x = 0; x < parts.cols; ++x)
            outside.at<uchar>(y, x) = !solid.at<uchar>(y, x) && touchingEdges.contains(parts.at<int>(y, x)) ? 255 : 0;
    }
    return outside;
}

/// Where the colour is more common on the sure background than on the solid subject, each counted as a share of
/// its own area.
cv::Mat backgroundColoured(const cv::Mat& colours, const cv::Mat& likelihoods, const cv::Mat& solid)
{
    constexpr int step = 256 / colourSteps;
    cv::Mat bins(colours.size(), CV_32S);
    for (int y = 0; y < colours.rows; ++y) {
        for (int x = 0; x < colours.cols; ++x) {
            const auto& colour = colours.at<cv::Vec3b>(y, x);
            bins.at<int>(y, x) = (colour[0] / step * colourSteps + colour[1] / step) * colourSteps + colour[2] / step;
        }
    }
    const cv::Mat background = likelihoods < sureBackground;
    std::vector<double> onBackground(colourSteps * colourSteps * colourSteps, 0);
    std::vector<double> onSubject(onBackground.size(), 0);
    for (int y = 0; y < bins.rows; ++y) {
        for (int x = 0; x < bins.cols; ++x) {
            if (background.at<uchar>(y, x))
                ++onBackground[bins.at<int>(y, x)];
            else if (solid.at<uchar>(y, x))
                ++onSubject[bins.at<int>(y, x)];
        }
    }
    const double backgroundArea = std::max(1, cv::countNonZero(background));
    const double subjectArea = std::max(1, cv::countNonZero(solid));

    cv::Mat coloured(colours.size(), CV_8U);
    for (int y = 0; y < bins.rows; ++y) {
        for (int x = 0; x < bins.cols; ++x) {
            const int bin = bins.at<int>(y, x);
            coloured.at<uchar>(y, x) = onBackground[bin] / backgroundArea > onSubject[bin] / subjectArea ? 255 : 0;
        }
    }
    return coloured;
}

/// Broad patches outside the subject that the network rates as more likely background than not.
cv::Mat faintPatches(const cv::Mat& likelihoods, const cv::Mat& solid, const cv::Mat& outside)
{
    const cv::Mat unsure = (likelihoods > subjectShowsAbove) & ~solid & outside;
    cv::Mat broad, patches;
    cv::morphologyEx(unsure, broad, cv::MORPH_OPEN, disc(broadestStrand));
    const int count = cv::connectedComponents(broad, patches, 8, CV_32S);

    std::vector<std::vector<float>> values(count);
    for (int y = 0; y < patches.rows; ++y) {
        for (int x = 0; x < patches.cols; ++x) {
            if (const int patch = patches.at<int>(y, x))
                values[patch].push_back(likelihoods.at<float>(y, x));
        }
    }
    std::vector<bool> isFaint(count, false);
    for (int patch = 1; patch < count; ++patch) {
        auto& patchValues = values[patch];
        const auto middle = patchValues.begin() + patchValues.size() / 2;
        std::nth_element(patchValues.begin(), middle, patchValues.end());
        isFaint[patch] = *middle < evenOdds;
    }

    cv::Mat faint = cv::Mat::zeros(likelihoods.size(), CV_8U);
    for (int y = 0; y < patches.rows; ++y) {
        for (int x = 0; x < patches.cols; ++x)
            faint.at<uchar>(y, x) = isFaint[patches.at<int>(y, x)] ? 255 : 0;
    }
    return faint;
}

/// Lines lighter than what lies on either side, such as whiskers over a faint patch of fur, and what lies beside them.
cv::Mat lines(const cv::Mat& likelihoods)
{
    cv::Mat opened, lines;
    cv::morphologyEx(likelihoods, opened, cv::MORPH_OPEN, disc(strandWidth));
    cv::dilate(likelihoods - opened > strandContrast, lines, disc(strandWidth));
    return lines;
}

/// The subject's fine strands. Where a line joins the subject it no longer stands out, so what is likely subject
/// beside a line is taken with it.
cv::Mat strands(const cv::Mat& lines, const cv::Mat& likelihoods)
{
    return lines & (likelihoods >= evenOdds);
}

/// Faint pixels past the subject's soft rim, off its strands and away from what is likely subject: the remnants too
/// narrow to make a broad patch, such as the legs of a bench behind it or a shadow on the floor.
cv::Mat faintPastRim(const cv::Mat& likelihoods, const cv::Mat& solid, const cv::Mat& outside, const cv::Mat& lines)
{
    return (likelihoods < evenOdds) & ~within(solid, rimWidth) & ~within(likelihoods >= evenOdds, besideLikely) & ~lines
           & outside;
}

/// The parts of what shows that hold a sizeable share of solid subject.
cv::Mat sizeableParts(const cv::Mat& shows, const cv::Mat& solid)
{
    cv::Mat parts;
    const int count = cv::connectedComponents(shows, parts, 8, CV_32S);
    std::vector<int> solidArea(count, 0);
    for (int y = 0; y < parts.rows; ++y) {
        for (int x = 0; x < parts.cols; ++x) {
            if (const int part = parts.at<int>(y, x); part && solid.at<uchar>(y, x))
                ++solidArea[part];
        }
    }
    const int largest = *std::max_element(solidArea.begin(), solidArea.end());

    cv::Mat kept = cv::Mat::zeros(shows.size(), CV_8U);
    for (int y = 0; y < parts.rows; ++y) {
        for (int x = 0; x < parts.cols; ++x) {
            const int part = parts.at<int>(y, x);
            kept.at<uchar>(y, x) = part && solidArea[part] > 0 && solidArea[part] >= smallestPart * largest ? 255 : 0;
        }
    }
    return kept;
}

} // namespace

cv::Mat withoutRemnants(const cv::Mat& likelihoods, const cv::Mat& colours)
{
    const cv::Mat solid = likelihoods > subjectSolidAbove;
    const cv::Mat outside = outsideOf(solid);
    const cv::Mat lined = lines(likelihoods);
    // A faint patch can hold a part of the subject that the network is unsure of, such as a motorcycle's headlight
    // bracket: what it rates likely there stays, unless it has the background's colours, as a haze between coins has.
    const cv::Mat unlikely = (likelihoods < likelySubject) | backgroundColoured(colours, likelihoods, solid);
    const cv::Mat remnants = faintPatches(likelihoods, solid, outside) & ~strands(lined, likelihoods) & unlikely;
    // The thin remnants go only once the islands are known: they may be all that joins a speck of solid subject to
    // the rest of it.
    const cv::Mat kept = sizeableParts((likelihoods > subjectShowsAbove) & ~remnants, solid)
                         & ~faintPastRim(likelihoods, solid, outside, lined);

    cv::Mat cleaned = cv::Mat::zeros(likelihoods.size(), CV_32F);
    likelihoods.copyTo(cleaned, kept);
    return cleaned;
}

} // namespace parvalo::Vision
