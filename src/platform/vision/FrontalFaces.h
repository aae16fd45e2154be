#pragma once

#include <opencv2/core.hpp>

#include <QList>
#include <QRectF>

namespace parvalo::Vision {

/// Whether the classical detectors of faces seen from the front find one in that box of a picture in shades of grey.
/// They were trained on people alone, so they confirm what the network is unsure of without taking a cat, a coin or a
/// lamp for a face.
bool looksFrontal(const cv::Mat& shades, const QRectF& box);

/// The faces that the stricter of those detectors finds anywhere in a picture in shades of grey. It finds some faces of
/// a group that the network does not, grey, tilted or cropped close, but also the odd pattern that only resembles one.
QList<QRectF> frontalFaces(const cv::Mat& shades);

/// Two boxes are one face when half of the smaller lies in the larger.
bool isSameFace(const QRectF& one, const QRectF& other);

} // namespace parvalo::Vision
