#include "platform/vision/SubjectMask.h"

#include "platform/vision/Network.h"
#include "platform/vision/OpenCv.h"
#include "platform/vision/SubjectRemnants.h"

namespace parvalo::Vision {
namespace {

constexpr int inputSide = 320;
constexpr double certain = 0.9;
constexpr double smallestSubject = 0.005;

Network& network()
{
    static Network instance(u"u2netp.onnx"_s);
    return instance;
}

/// For each pixel of the picture stretched to the network's square, how likely it is part of the subject.
cv::Mat likelihoods(const cv::Mat& colours)
{
    const cv::Scalar trainingMean(0.485, 0.456, 0.406);
    const cv::Scalar trainingDeviation(0.229, 0.224, 0.225);

    cv::Mat input;
    colours.convertTo(input, CV_32F, 1.0 / 255);
    cv::subtract(input, trainingMean, input);
    cv::divide(input, trainingDeviation, input);
    return network().run(cv::dnn::blobFromImage(input), {"1959"}).front().reshape(1, {inputSide, inputSide});
}

} // namespace

std::optional<Image> subjectMask(const Image& image)
{
    return OpenCv::attempt([&]() -> std::optional<Image> {
        const cv::Mat colours = OpenCv::colours(image.resized({inputSide, inputSide}));
        const cv::Mat subject = likelihoods(colours);
        if (cv::countNonZero(subject > certain) < smallestSubject * subject.total())
            return {};

        // The network is never quite sure, which would leave a ghost of the background and a slightly see-through
        // subject.
        cv::Mat mask;
        const double gain = 255 / (subjectSolidAbove - subjectShowsAbove);
        withoutRemnants(subject, colours).convertTo(mask, CV_8U, gain, -subjectShowsAbove * gain);
        return OpenCv::toImage(mask).resized(image.size());
    });
}

bool canFindSubjects()
{
    return network().isInstalled();
}

} // namespace parvalo::Vision
