// bench_faces PICTURE… prints a line for each picture: the faces that "Blur faces" finds, then those that the face
// network finds alone, in one pass over the whole picture at its own threshold of 0.7, each with the best wall-clock
// seconds of three runs. A face is "x,y,width,height"; faces are separated by spaces, fields by tabs.
// bench_faces --network PICTURE… and bench_faces --detector PICTURE… only look once at each picture, with the network
// alone or with OpenCV's classical frontal-face detector alone at its defaults, so that what a whole process of each
// costs can be set beside a run of the program.

#include "platform/vision/Faces.h"
#include "platform/base/Literals.h"
#include "platform/base/Resources.h"

#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace parvalo;

namespace {

constexpr int inputWidth = 320;
constexpr int inputHeight = 240;
constexpr float threshold = 0.7f;
constexpr int repeats = 3;

/// The network's own reading: the picture padded to its shape, scaled to its input and normalised as it was trained.
QList<QRectF> facesOfTheNetwork(cv::dnn::Net& network, const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const cv::Mat pixels(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), rgb.bytesPerLine());
    const double scale = std::min(double(inputWidth) / rgb.width(), double(inputHeight) / rgb.height());
    cv::Mat small, input;
    cv::resize(pixels, small, {std::max(1, int(rgb.width() * scale)), std::max(1, int(rgb.height() * scale))}, 0, 0,
               cv::INTER_AREA);
    cv::copyMakeBorder(small, input, 0, inputHeight - small.rows, 0, inputWidth - small.cols, cv::BORDER_CONSTANT,
                       cv::Scalar::all(127));
    network.setInput(cv::dnn::blobFromImage(input, 1.0 / 128, {}, cv::Scalar::all(127)));
    std::vector<cv::Mat> outputs;
    network.forward(outputs, std::vector<std::string>{"scores", "boxes"});

    QList<QRectF> boxes;
    for (size_t index = 0; index < outputs[0].total() / 2; ++index) {
        if (outputs[0].ptr<float>()[index * 2 + 1] <= threshold)
            continue;
        const float* edges = outputs[1].ptr<float>() + index * 4;
        const QRectF box(QPointF(edges[0] * inputWidth, edges[1] * inputHeight) / scale,
                         QPointF(edges[2] * inputWidth, edges[3] * inputHeight) / scale);
        const auto isSame = [&](const QRectF& other) {
            const QRectF both = box & other;
            return both.width() * both.height()
                   > 0.5 * std::min(box.width() * box.height(), other.width() * other.height());
        };
        if (std::ranges::none_of(boxes, isSame))
            boxes.append(box);
    }
    return boxes;
}

template <typename Work>
std::pair<QList<QRectF>, double> timed(Work work)
{
    QList<QRectF> boxes;
    double best = 1e9;
    for (int run = 0; run < repeats; ++run) {
        QElapsedTimer timer;
        timer.start();
        boxes = work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return {boxes, best};
}

void print(const std::pair<QList<QRectF>, double>& found)
{
    std::printf("\t%f\t", found.second);
    for (const QRectF& box : found.first)
        std::printf("%.0f,%.0f,%.0f,%.0f ", box.x(), box.y(), box.width(), box.height());
}

/// What the classical detector finds alone, as one would call it: on the picture in shades of grey, at its defaults.
int facesOfTheDetector(cv::CascadeClassifier& detector, const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat shades(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                         grey.bytesPerLine());
    std::vector<cv::Rect> found;
    detector.detectMultiScale(shades, found);
    return int(found.size());
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    cv::dnn::Net network = cv::dnn::readNetFromONNX(Resources::path(u"models/ultraface.onnx"_s).toStdString());
    if (files.value(0) == u"--network"_s) {
        for (const QString& file : files.mid(1))
            std::printf("%s\t%lld\n", qUtf8Printable(file), qsizetype(facesOfTheNetwork(network, QImage(file)).size()));
        return 0;
    }
    if (files.value(0) == u"--detector"_s) {
        cv::CascadeClassifier detector(FACE_CASCADES "/lbpcascades/lbpcascade_frontalface_improved.xml");
        for (const QString& file : files.mid(1))
            std::printf("%s\t%d\n", qUtf8Printable(file), facesOfTheDetector(detector, QImage(file)));
        return 0;
    }
    for (const QString& file : files) {
        const QImage picture(file);
        std::printf("%s", qUtf8Printable(file));
        print(timed([&] { return Vision::faces(Image(picture)); }));
        print(timed([&] { return facesOfTheNetwork(network, picture); }));
        std::printf("\n");
    }
}
