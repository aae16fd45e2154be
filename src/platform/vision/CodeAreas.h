#pragma once

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace parvalo::Vision {

/// A place in a picture that may hold a code.
struct CodeArea {
    /// The patch with a little of what lies around it, within the picture.
    cv::Rect box;
    /// The patch with as much around it along its own sides, when it is turned the way that the edges in it run: a
    /// code turned some degrees, whose readers may miss it as it is.
    std::optional<cv::RotatedRect> turned;
};

/// Places in 8-bit shades that may hold a code: dense patches of sharp edges, the largest first and none overlapping
/// another. The readers of matrix codes look for one that fills much of the picture, and miss a small one in a large
/// picture until it is cut out.
std::vector<CodeArea> codeAreas(const cv::Mat& shades);

} // namespace parvalo::Vision
