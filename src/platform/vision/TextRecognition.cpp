#include "platform/vision/TextRecognition.h"

#include "platform/base/Unicode.h"
#include "platform/vision/OpenCv.h"
#include "platform/vision/TextReader.h"

#include <opencv2/imgproc.hpp>

namespace parvalo::Vision {
namespace {

using Layout = TextReader::Layout;
using Reading = QList<TextReader::Line>;

// The recogniser wants letters at least twenty pixels high, about twice what a screenshot has.
constexpr double comfortablePixels = 5'000'000;
constexpr double largestEnlargement = 3;
constexpr double longestEdge = 12'000;

/// Below this a line is more likely leaves, hair or gravel than text.
constexpr float leastConfidence = 45;
/// A line of a letter or two needs more, because any speck can pass for one.
constexpr float leastConfidenceWhenShort = 80;
constexpr qsizetype shortLine = 2;

/// The picture as the recogniser gets it.
struct Page {
    double scale;
    cv::Mat shades;
    /// Every mark dark on white, whatever lay behind it. Empty when the background is plain anyway.
    cv::Mat marks;
};

cv::Mat marksOf(const cv::Mat& shades)
{
    constexpr int sampleEdge = 640;
    constexpr int window = 41;
    constexpr double plainRange = 30;
    constexpr double gain = 2;

    cv::Mat background;
    cv::medianBlur(OpenCv::fitted(shades, sampleEdge), background, window);
    double darkest = 0, lightest = 0;
    cv::minMaxLoc(background, &darkest, &lightest);
    if (lightest - darkest < plainRange)
        return {};

    cv::resize(background, background, shades.size());
    cv::Mat marks;
    cv::absdiff(shades, background, marks);
    marks.convertTo(marks, CV_8U, -gain, 255);
    return marks;
}

Page pageOf(const Image& image)
{
    const double pixels = double(image.width()) * image.height();
    const double enlargement = std::clamp(std::sqrt(comfortablePixels / pixels), 1.0, largestEnlargement);
    const double scale = std::min(enlargement, longestEdge / image.longestEdge());
    const cv::Mat shades = OpenCv::scaled(OpenCv::shades(image), scale);
    return {scale, shades, marksOf(shades)};
}

qsizetype letterCount(const QString& text)
{
    return std::ranges::count_if(Unicode::characters(text), Unicode::isLetterOrNumber);
}

Reading withoutDoubtful(Reading reading)
{
    reading.removeIf([](const TextReader::Line& line) {
        return line.confidence < (letterCount(line.text) > shortLine ? leastConfidence : leastConfidenceWhenShort);
    });
    return reading;
}

/// Grows with how much was read, and faster with how surely.
double merit(const Reading& reading)
{
    double total = 0;
    for (const TextReader::Line& line : reading)
        total += letterCount(line.text) * (line.confidence - leastConfidence);
    return total;
}

QList<Reading> readingsOf(TextReader& reader, const Page& page, Layout layout)
{
    QList<Reading> readings{reader.read(page.shades, page.scale, layout)};
    if (!page.marks.empty())
        readings.append(reader.read(page.marks, page.scale, layout));
    return readings;
}

} // namespace

QList<TextLine> recogniseText(const Image& image)
{
    const Page page = OpenCv::attempt([&] { return pageOf(image); });
    TextReader reader;
    // Looking for columns and paragraphs finds nothing in a picture of a word or two.
    for (const Layout layout : {Layout::page, Layout::scattered}) {
        QList<Reading> readings = readingsOf(reader, page, layout);
        std::ranges::transform(readings, readings.begin(), withoutDoubtful);
        if (const Reading best = std::ranges::max(readings, {}, merit); !best.isEmpty())
            return {best.begin(), best.end()};
    }
    return {};
}

QList<QList<TextLine>> textReadings(const Image& image)
{
    const Page page = OpenCv::attempt([&] { return pageOf(image); });
    TextReader reader;
    QList<QList<TextLine>> all;
    for (const Layout layout : {Layout::page, Layout::scattered}) {
        for (const Reading& reading : readingsOf(reader, page, layout))
            all.emplaceBack(reading.begin(), reading.end());
    }
    return all;
}

} // namespace parvalo::Vision
