#pragma once

#include <opencv2/core.hpp>

#include <QStringList>

namespace parvalo::Vision {

/// The text of each code of dark bars in 8-bit shades. Equal codes are each listed.
QStringList linearCodes(const cv::Mat& shades);

} // namespace parvalo::Vision
