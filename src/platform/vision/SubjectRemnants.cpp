#include "platform/vision/SubjectRemnants.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>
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
/// Colours are told apart in this many steps of each channel, and their odds evened out over this many pixels.
constexpr int colourSteps = 8;
constexpr double colourSpread = 2;
/// A patch in the background's colours at least this wide, in pixels of the network's picture, can be a bridge
/// between two parts of the subject; how far beside it those parts are looked at; and how many times more common
/// than on the background their colours must be there.
constexpr int narrowestBridge = 7;
constexpr int besideBridge = 5;
constexpr double subjectColouredOdds = 10;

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

/// Which of the colour steps each pixel's colour falls in.
cv::Mat colourBins(const cv::Mat& colours)
{
    constexpr int step = 256 / colourSteps;
    cv::Mat bins(colours.size(), CV_32S);
    for (int y = 0; y < colours.rows; ++y) {
        for (int x = 0; x < colours.cols; ++x) {
            const auto& colour = colours.at<cv::Vec3b>(y, x);
            bins.at<int>(y, x) = (colour[0] / step * colourSteps + colour[1] / step) * colourSteps + colour[2] / step;
        }
    }
    return bins;
}

/// How many pixels of each colour there are among the given ones.
std::vector<double> colourCounts(const cv::Mat& bins, const cv::Mat& pixels)
{
    std::vector<double> counts(colourSteps * colourSteps * colourSteps, 0);
    for (int y = 0; y < bins.rows; ++y) {
        for (int x = 0; x < bins.cols; ++x) {
            if (pixels.at<uchar>(y, x))
                ++counts[bins.at<int>(y, x)];
        }
    }
    return counts;
}

/// Where the colour is more common on the sure background than on the solid subject, each counted as a share of
/// its own area.
cv::Mat backgroundColoured(const cv::Mat& bins, const cv::Mat& background, const cv::Mat& solid)
{
    const std::vector<double> onBackground = colourCounts(bins, background);
    const std::vector<double> onSubject = colourCounts(bins, solid);
    const double backgroundArea = std::max(1, cv::countNonZero(background));
    const double subjectArea = std::max(1, cv::countNonZero(solid));

    cv::Mat coloured(bins.size(), CV_8U);
    for (int y = 0; y < bins.rows; ++y) {
        for (int x = 0; x < bins.cols; ++x) {
            const int bin = bins.at<int>(y, x);
            coloured.at<uchar>(y, x) = onBackground[bin] / backgroundArea > onSubject[bin] / subjectArea ? 255 : 0;
        }
    }
    return coloured;
}

/// For each pixel, the natural logarithm of how many times more common its colour is on the sure background than on
/// the solid subject, each counted as a share of its own area, evened out over a few pixels around it. A colour
/// seen on neither counts as seen once on each.
cv::Mat backgroundOdds(const cv::Mat& bins, const cv::Mat& background, const cv::Mat& solid)
{
    const std::vector<double> onBackground = colourCounts(bins, background);
    const std::vector<double> onSubject = colourCounts(bins, solid);
    const auto colours = double(onBackground.size());
    const double backgroundArea = cv::countNonZero(background) + colours;
    const double subjectArea = cv::countNonZero(solid) + colours;
    std::vector<float> odds(onBackground.size());
    for (size_t bin = 0; bin < odds.size(); ++bin)
        odds[bin] =
            float(std::log((onBackground[bin] + 1) / backgroundArea) - std::log((onSubject[bin] + 1) / subjectArea));

    cv::Mat result(bins.size(), CV_32F);
    for (int y = 0; y < bins.rows; ++y) {
        for (int x = 0; x < bins.cols; ++x)
            result.at<float>(y, x) = odds[bins.at<int>(y, x)];
    }
    cv::GaussianBlur(result, result, {0, 0}, colourSpread);
    return result;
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

/// Which of the labelled parts hold a sizeable share of solid subject.
std::vector<bool> sizeable(const cv::Mat& parts, int count, const cv::Mat& solid)
{
    std::vector<int> solidArea(count, 0);
    for (int y = 0; y < parts.rows; ++y) {
        for (int x = 0; x < parts.cols; ++x) {
            if (const int part = parts.at<int>(y, x); part && solid.at<uchar>(y, x))
                ++solidArea[part];
        }
    }
    const int largest = *std::max_element(solidArea.begin(), solidArea.end());
    std::vector<bool> isSizeable(count, false);
    for (int part = 1; part < count; ++part)
        isSizeable[part] = solidArea[part] > 0 && solidArea[part] >= smallestPart * largest;
    return isSizeable;
}

/// The parts of what shows that hold a sizeable share of solid subject.
cv::Mat sizeableParts(const cv::Mat& shows, const cv::Mat& solid)
{
    cv::Mat parts;
    const int count = cv::connectedComponents(shows, parts, 8, CV_32S);
    const std::vector<bool> isSizeable = sizeable(parts, count, solid);

    cv::Mat kept = cv::Mat::zeros(shows.size(), CV_8U);
    for (int y = 0; y < parts.rows; ++y) {
        for (int x = 0; x < parts.cols; ++x)
            kept.at<uchar>(y, x) = isSizeable[parts.at<int>(y, x)] ? 255 : 0;
    }
    return kept;
}

/// Broad patches of what is kept, in the background's colours, that are all that joins two sizeable parts of the
/// subject, each larger than the patch, which are in its own colours beside them: such as the cloth between two coins
/// lying close together, which the network rates as solid as the coins.
cv::Mat bridges(const cv::Mat& kept, const cv::Mat& solid, const cv::Mat& odds)
{
    cv::Mat broad, patches, boxes, centres, parts, partBoxes, partCentres;
    cv::morphologyEx(kept & (odds > 0), broad, cv::MORPH_OPEN, disc(narrowestBridge));
    const int patchCount = cv::connectedComponentsWithStats(broad, patches, boxes, centres, 8, CV_32S);
    const int partCount = cv::connectedComponentsWithStats(kept & ~broad, parts, partBoxes, partCentres, 8, CV_32S);
    const std::vector<bool> isSizeable = sizeable(parts, partCount, solid);

    cv::Mat found = cv::Mat::zeros(kept.size(), CV_8U);
    for (int patch = 1; patch < patchCount; ++patch) {
        const cv::Rect around = cv::Rect(boxes.at<int>(patch, cv::CC_STAT_LEFT) - besideBridge,
                                         boxes.at<int>(patch, cv::CC_STAT_TOP) - besideBridge,
                                         boxes.at<int>(patch, cv::CC_STAT_WIDTH) + 2 * besideBridge,
                                         boxes.at<int>(patch, cv::CC_STAT_HEIGHT) + 2 * besideBridge)
                                & cv::Rect({}, kept.size());
        const cv::Mat pixels = patches(around) == patch;
        cv::Mat beside;
        cv::dilate(pixels, beside, disc(2 * besideBridge + 1));
        // The sum and the number of the odds beside the patch, for each part found there.
        std::map<int, std::pair<double, int>> oddsBeside;
        for (int y = 0; y < around.height; ++y) {
            for (int x = 0; x < around.width; ++x) {
                const cv::Point at(around.x + x, around.y + y);
                if (const int part = parts.at<int>(at); isSizeable[part] && beside.at<uchar>(y, x)) {
                    oddsBeside[part].first += odds.at<float>(at);
                    ++oddsBeside[part].second;
                }
            }
        }
        // A part of the subject in the background's colours, such as a grey shirt before a grey wall between the
        // head and the legs, is as large as what it joins, or larger; a bridge is smaller than either.
        const int patchArea = boxes.at<int>(patch, cv::CC_STAT_AREA);
        const auto joined = std::count_if(oddsBeside.begin(), oddsBeside.end(), [&](const auto& part) {
            const auto& [sum, count] = part.second;
            return sum / count < -std::log(subjectColouredOdds)
                   && partBoxes.at<int>(part.first, cv::CC_STAT_AREA) > patchArea;
        });
        if (joined >= 2)
            found(around).setTo(255, pixels);
    }
    return found;
}

} // namespace

cv::Mat withoutRemnants(const cv::Mat& likelihoods, const cv::Mat& colours)
{
    const cv::Mat solid = likelihoods > subjectSolidAbove;
    const cv::Mat outside = outsideOf(solid);
    const cv::Mat lined = lines(likelihoods);
    // A faint patch can hold a part of the subject that the network is unsure of, such as a motorcycle's headlight
    // bracket: what it rates likely there stays, unless it has the background's colours, as a haze between coins has.
    const cv::Mat bins = colourBins(colours);
    const cv::Mat background = likelihoods < sureBackground;
    const cv::Mat unlikely = (likelihoods < likelySubject) | backgroundColoured(bins, background, solid);
    const cv::Mat remnants = faintPatches(likelihoods, solid, outside) & ~strands(lined, likelihoods) & unlikely;
    // The thin remnants go only once the islands are known: they may be all that joins a speck of solid subject to
    // the rest of it.
    cv::Mat kept = sizeableParts((likelihoods > subjectShowsAbove) & ~remnants, solid)
                   & ~faintPastRim(likelihoods, solid, outside, lined);
    kept &= ~bridges(kept, solid, backgroundOdds(bins, background, solid));

    cv::Mat cleaned = cv::Mat::zeros(likelihoods.size(), CV_32F);
    likelihoods.copyTo(cleaned, kept);
    return cleaned;
}

} // namespace parvalo::Vision
