#pragma once

#include <opencv2/core.hpp>

#include <QList>
#include <QRectF>

namespace parvalo::Vision {

/// Whether the classical detectors of faces seen from the front find one in that box of a picture in shades of grey.
/// They were trained on people alone, so they confirm what the network is unsure of without taking a cat, a coin or a
/// lamp for a face.
bool looksFrontal(const cv::Mat& shades, const QRectF& box);

struct TiltedFace {
    QRectF box;
    double tilt; ///< In degrees, anticlockwise: the face is upright once the picture is turned this much.
};

/// The faces that the stricter of those detectors finds anywhere in a picture in shades of grey, upright or with the
/// head tilted to either side, looking at it enlarged up to twice, or made smaller, to the given longest edge. It finds
/// some faces of a group that the network does not, grey, tilted or cropped close, but also the odd pattern that only
/// resembles one. The looks at each tilt share one set of threads.
QList<TiltedFace> frontalFaces(const cv::Mat& shades, int largestEdge);

/// How many windows of the other detector, of all the nearby places and sizes tried, find a face in that box once the
/// head is turned upright. It finds a face that is grey, faint or cropped close, where the stricter one only proposes
/// it; it rarely agrees with the stricter one on a pattern that merely resembles a face.
int featureVotes(const cv::Mat& shades, const TiltedFace& face);

/// Two boxes are one face when half of the smaller lies in the larger.
bool isSameFace(const QRectF& one, const QRectF& other);

} // namespace parvalo::Vision
