/*
 * Draws a likelihood map and a matching colour picture, adds one feature to them, and checks what
 * Vision::withoutRemnants clears and what it leaves. Each case names a point that must end at
 * exactly 0 and one that must keep its value to the bit. The features are placed by the
 * coordinates of the shared round subject, so moving or resizing that subject changes what the
 * cases mean.
 */
#include "support/Support.h"

#include "platform/vision/SubjectRemnants.h"

#include <opencv2/imgproc.hpp>

namespace parvalo {
namespace {

/// Likelihoods as the network gives them: a sure round subject with a soft rim on sure background.
cv::Mat subjectLikelihoods()
{
    // The subject spans 80 to 240 across and 100 to 260 down; the blur turns its hard edge into a
    // ramp a few pixels wide.
    cv::Mat likelihoods = cv::Mat::zeros(320, 320, CV_32F);
    cv::circle(likelihoods, {160, 180}, 80, 1.0, cv::FILLED);
    cv::GaussianBlur(likelihoods, likelihoods, {0, 0}, 1.5);
    return likelihoods;
}

const cv::Scalar subjectColour(200, 120, 80);
const cv::Scalar backgroundColour(60, 60, 60);

/// The picture under those likelihoods: the subject's colour on the background's.
cv::Mat subjectColours()
{
    cv::Mat colours(320, 320, CV_8UC3, backgroundColour);
    cv::circle(colours, {160, 180}, 80, subjectColour, cv::FILLED);
    return colours;
}

/// A second, smaller part of the subject in its colours beside it, and a solid bridge to it, in the background's
/// colours as drawn.
void bridgedPart(cv::Mat& map, cv::Mat& colours)
{
    // This part begins at x = 260, 20 pixels from the subject's edge at 240. The bridge runs from
    // 232 to 261 and so overlaps both, and since it is drawn last, its 0.95 replaces the 1.0 where
    // they meet.
    cv::circle(map, {285, 180}, 25, 1.0, -1);
    cv::circle(colours, {285, 180}, 25, subjectColour, -1);
    cv::rectangle(map, {232, 165, 30, 30}, 0.95, -1);
}

struct Remnant {
    const char* what;
    std::function<void(cv::Mat& map, cv::Mat& colours)> draw;
    // Where nothing is to be removed, this is {20, 300}, plain background that is 0 from the
    // start, and the other point carries the test.
    cv::Point shouldGo;
    cv::Point shouldStay;
};

TEST(SubjectRemnants, DropsIslandsAndFaintPatchesWhileStrandsRimAndLikelyPartsStay)
{
    const Remnant cases[] = {
        {"an island of sure subject apart from it",
         [](cv::Mat& map, cv::Mat&) {
             cv::rectangle(map, {20, 20, 12, 12}, 1.0, -1);
         },
         {26, 26},
         {160, 180}},
        {"a faint patch of background against it",
         [](cv::Mat& map, cv::Mat&) {
             cv::rectangle(map, {150, 20, 70, 85}, 0.35, -1);
         },
         {180, 50},
         {160, 110}},
        {"a broad strip that never gets sure, beside it and at the edge",
         [](cv::Mat& map, cv::Mat&) {
             // The strip ends at x = 80, where the subject begins, and starts at the picture's
             // left edge.
             cv::rectangle(map, {0, 100, 81, 160}, 0.45, -1);
         },
         {20, 180},
         {90, 180}},
        {"a faint bar too narrow for a patch, such as the leg of a chair behind it",
         [](cv::Mat& map, cv::Mat&) {
             cv::rectangle(map, {241, 176, 54, 7}, 0.35, -1);
         },
         {280, 179},
         {160, 180}},
        {"a likely part of it in its own colours, in a faint patch",
         [](cv::Mat& map, cv::Mat& colours) {
             cv::rectangle(map, {236, 100, 70, 60}, 0.3, -1);
             // This bar starts at the subject's edge and runs on into the faint patch. The next
             // case draws the same likelihoods without the subject's colour, and there {255, 130}
             // must go: the colours alone decide between the two.
             cv::rectangle(map, {215, 120, 50, 20}, 0.78, -1);
             cv::rectangle(colours, {215, 120, 50, 20}, subjectColour, -1);
         },
         {290, 150},
         {255, 130}},
        {"a likely patch in the background's colours, in a faint patch",
         [](cv::Mat& map, cv::Mat&) {
             cv::rectangle(map, {236, 100, 70, 60}, 0.3, -1);
             cv::rectangle(map, {215, 120, 50, 20}, 0.78, -1);
         },
         {255, 130},
         {160, 180}},
        {"whiskers over faint fur",
         [](cv::Mat& map, cv::Mat&) {
             cv::rectangle(map, {240, 150, 80, 80}, 0.3, -1);
             // The middle whisker falls from 180 to 190 between x = 235 and 315, so {275, 185} is
             // its midpoint. {300, 220} lies in the fur, clear of the lowest whisker, which is at
             // about 208 there.
             for (const int y : {160, 180, 200})
                 cv::line(map, {235, y}, {315, y + 10}, 0.7, 2);
         },
         {300, 220},
         {275, 185}},
        {"a faint hole inside it",
         [](cv::Mat& map, cv::Mat&) {
             cv::circle(map, {160, 180}, 20, 0.3, -1);
         },
         {20, 300},
         {160, 180}},
        {"a solid bridge in the background's colours to a second part of it, such as the cloth between two coins",
         bridgedPart,
         {247, 180},
         {285, 180}},
        {"a solid bridge in its own colours to a second part of it, such as the column of a tripod",
         [](cv::Mat& map, cv::Mat& colours) {
             bridgedPart(map, colours);
             cv::rectangle(colours, {232, 165, 30, 30}, subjectColour, -1);
         },
         {20, 300},
         {247, 180}},
        {"a broad part of it in the background's colours between two others, such as a grey shirt before a grey wall",
         [](cv::Mat& map, cv::Mat& colours) {
             cv::circle(map, {160, 40}, 25, 1.0, -1);
             cv::circle(colours, {160, 40}, 25, subjectColour, -1);
             // At 110 pixels wide this part is far broader than the bridge of 30 above, and it
             // stays although the picture beneath it shows the background's colour.
             cv::rectangle(map, {105, 55, 110, 60}, 1.0, -1);
         },
         {20, 300},
         {160, 85}},
        {"a second subject of its own",
         [](cv::Mat& map, cv::Mat&) {
             cv::circle(map, {270, 40}, 25, 1.0, -1);
         },
         {20, 300},
         {270, 40}},
    };
    for (const Remnant& remnant : cases) {
        // Drawing changes both pictures in place, so each case starts from new ones.
        cv::Mat likelihoods = subjectLikelihoods();
        cv::Mat colours = subjectColours();
        remnant.draw(likelihoods, colours);
        const cv::Mat cleaned = Vision::withoutRemnants(likelihoods, colours);
        EXPECT_EQ(cleaned.at<float>(remnant.shouldGo), 0) << remnant.what;
        EXPECT_EQ(cleaned.at<float>(remnant.shouldStay), likelihoods.at<float>(remnant.shouldStay)) << remnant.what;
        // The soft rim of the subject, where the network is unsure, is the subject's own.
        const cv::Point rim(160, 261);
        // The point lies 81 pixels below the centre, one beyond the radius of 80, and so on the
        // blurred ramp.
        EXPECT_EQ(cleaned.at<float>(rim), likelihoods.at<float>(rim)) << remnant.what;
        EXPECT_GT(cleaned.at<float>(rim), Vision::subjectShowsAbove) << remnant.what;
    }
}

} // namespace
} // namespace parvalo
