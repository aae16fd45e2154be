#include "platform/vision/OpenCv.h"

#include "platform/base/Cancellation.h"

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgproc.hpp>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <QThread>

#include <cmath>
#include <mutex>

namespace parvalo::OpenCv {
namespace {

/// White, unless the picture is light marks on nothing, such as a white caption.
Pixel backgroundFor(const Image& image)
{
    constexpr int sampleEdge = 256;
    constexpr double darkestInk = 110;
    const QImage sample = image.sampled(fittedSize(image.size(), sampleEdge)).toQImage();
    cv::Mat grey, alpha;
    cv::cvtColor(view(sample), grey, cv::COLOR_RGBA2GRAY);
    cv::extractChannel(view(sample), alpha, 3);

    const cv::Mat solid = alpha > 127;
    const bool isMostlyClear = cv::countNonZero(solid) * size_t(2) < solid.total();
    const bool hasDarkMarks = cv::countNonZero(solid & (grey < darkestInk)) > 0;
    return isMostlyClear && !hasDarkMarks ? Pixel{} : whitePixel;
}

QImage::Format formatFor(int channels)
{
    if (channels == 1)
        return QImage::Format_Grayscale8;
    return channels == 3 ? QImage::Format_RGB888 : QImage::Format_RGBA8888;
}

} // namespace

void prepare()
{
    [[maybe_unused]] static const auto previous = [] {
        // Its own count can be that of the machine's processors rather than of those this process may use.
        cv::setNumThreads(QThread::idealThreadCount());
        return cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    }();
}

void inParallel(int count, const std::function<void(int)>& work)
{
    // Not the library's own parallel loop: while one lasts, it runs every other in the process on a single thread,
    // which would hold back reading text or straightening a page beside the looks. The library runs its loops on TBB
    // too, so they and the looks draw on the same threads, no more than the cores.
    static tbb::task_arena looks(QThread::idealThreadCount());
    const std::stop_token token = currentStopToken();
    std::mutex mutex;
    std::exception_ptr failure;
    looks.execute([&] {
        tbb::parallel_for(0, count, [&](int index) {
            const CancellationScope scope(token);
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
        });
    });
    if (failure)
        std::rethrow_exception(failure);
}

cv::Mat view(const QImage& bitmap)
{
    return {bitmap.height(), bitmap.width(), CV_8UC4, const_cast<uchar*>(bitmap.constBits()),
            size_t(bitmap.bytesPerLine())};
}

cv::Mat colours(const Image& image)
{
    cv::Mat result;
    cv::cvtColor(view(image.flattened().toQImage()), result, cv::COLOR_RGBA2RGB);
    return result;
}

cv::Mat shades(const Image& image)
{
    const Image opaque = image.hasAlpha() ? image.flattened(backgroundFor(image)) : image;
    cv::Mat result;
    cv::cvtColor(view(opaque.toQImage()), result, cv::COLOR_RGBA2GRAY);
    return result;
}

Image toImage(const cv::Mat& matrix)
{
    const auto release = [](void* kept) { delete static_cast<cv::Mat*>(kept); };
    return Image(QImage(matrix.data, matrix.cols, matrix.rows, qsizetype(matrix.step), formatFor(matrix.channels()),
                        release, new cv::Mat(matrix)));
}

cv::Mat scaled(const cv::Mat& matrix, double factor)
{
    const QSize size = scaledSize({matrix.cols, matrix.rows}, factor);
    cv::Mat result;
    cv::resize(matrix, result, {size.width(), size.height()}, 0, 0, factor < 1 ? cv::INTER_AREA : cv::INTER_CUBIC);
    return result;
}

cv::Mat fitted(const cv::Mat& matrix, int edge)
{
    return scaled(matrix, std::min(double(edge) / std::max(matrix.cols, matrix.rows), 1.0));
}

double contrast(const cv::Mat& shades)
{
    double darkest = 0, lightest = 0;
    cv::minMaxLoc(shades, &darkest, &lightest);
    return lightest - darkest;
}

cv::Mat turningAbout(cv::Point2d centre, double degrees, double scale, cv::Point2d to)
{
    cv::Mat turning = cv::getRotationMatrix2D(centre, degrees, scale);
    turning.at<double>(0, 2) += to.x - centre.x;
    turning.at<double>(1, 2) += to.y - centre.y;
    return turning;
}

cv::Size turnedSize(cv::Size size, double degrees, double scale)
{
    const double cosine = std::abs(std::cos(degrees * CV_PI / 180)), sine = std::abs(std::sin(degrees * CV_PI / 180));
    return {cvCeil((size.width * cosine + size.height * sine) * scale),
            cvCeil((size.width * sine + size.height * cosine) * scale)};
}

} // namespace parvalo::OpenCv
