#pragma once

#include <opencv2/core.hpp>

namespace parvalo::Vision {

/// How likely the subject is at or past which a pixel shows, and at or past which it is solid.
constexpr double subjectShowsAbove = 0.15;
constexpr double subjectSolidAbove = 0.85;

/// The likelihoods of the subject, 32-bit floats from 0 to 1, without what shows of the background: islands that
/// are no part of a sizeable subject, broad faint patches beside it, narrower faint ones past its rim, and broad
/// patches in the background's colours that are all that joins two parts of it in its own colours. The
/// subject's fine strands, such as hair and whiskers, its soft rim, and what the network rates likely subject in
/// the subject's own colours stay. The colours are the picture's, 8-bit, of the same size.
cv::Mat withoutRemnants(const cv::Mat& likelihoods, const cv::Mat& colours);

} // namespace parvalo::Vision
