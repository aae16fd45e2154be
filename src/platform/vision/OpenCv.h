#pragma once

#include "platform/base/Problem.h"
#include "platform/imaging/Image.h"

#include <opencv2/core.hpp>

#include <functional>

/// What the sources of the vision layer share about OpenCV.
namespace parvalo::OpenCv {

/// Keeps the library off the output streams, and gives it as many threads as there are cores.
void prepare();

/// Runs work that calls the library. Its errors become a Problem.
template <typename Work>
auto attempt(Work work)
{
    prepare();
    try {
        return work();
    } catch (const cv::Exception&) {
        throw Problem(u"This image could not be analysed."_s);
    }
}

/// Runs the work for each index from 0 to the count on one set of threads, no more than the cores, with the calling
/// task's cancellation, and rethrows the first failure. The looks at a picture, and those at several pictures looked at
/// once, share those threads instead of each starting its own; the library's own loops inside them, and elsewhere in
/// the process, draw on the same threads.
void inParallel(int count, const std::function<void(int)>& work);

/// Four channels over the bitmap's own memory, which must be what Image::toQImage() gives.
cv::Mat view(const QImage& bitmap);
/// Red, green and blue, with white for what is transparent.
cv::Mat colours(const Image& image);
/// One channel. What is transparent gets the shade against which the rest shows best.
cv::Mat shades(const Image& image);
/// From one, three or four 8-bit channels.
Image toImage(const cv::Mat& matrix);
/// By a factor, averaging when it shrinks. Each side keeps at least one pixel.
cv::Mat scaled(const cv::Mat& matrix, double factor);
/// Shrunk until no side is longer than the edge.
cv::Mat fitted(const cv::Mat& matrix, int edge);
/// From the darkest shade to the lightest.
double contrast(const cv::Mat& shades);
/// The affine matrix that turns a picture by the degrees counterclockwise about the centre, and scales it, so that the
/// centre comes to the given place.
cv::Mat turningAbout(cv::Point2d centre, double degrees, double scale, cv::Point2d to);
/// The least canvas that holds the whole of a picture of that size turned by the degrees and scaled.
cv::Size turnedSize(cv::Size size, double degrees, double scale);

} // namespace parvalo::OpenCv
