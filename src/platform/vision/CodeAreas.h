#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace parvalo::Vision {

/// Places in 8-bit shades that may hold a code: dense patches of sharp edges, each with a little of what lies around
/// it, the largest first and none overlapping another. The readers of matrix codes look for one that fills much of the
/// picture, and miss a small one in a large picture until it is cut out.
std::vector<cv::Rect> codeAreas(const cv::Mat& shades);

} // namespace parvalo::Vision
