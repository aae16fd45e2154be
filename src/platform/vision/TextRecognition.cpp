#include "platform/vision/TextRecognition.h"

#include "platform/base/Unicode.h"
#include "platform/vision/DocumentOutline.h"
#include "platform/vision/LineMerging.h"
#include "platform/vision/OpenCv.h"
#include "platform/vision/PageSkew.h"

#include <opencv2/imgproc.hpp>

#include <QLineF>

#include <future>
#include <ranges>
#include <span>

namespace parvalo::Vision {
namespace {

using Layout = TextReader::Layout;

// The recogniser wants letters at least twenty pixels high, about twice what a screenshot has.
constexpr double comfortablePixels = 5'000'000;
constexpr double largestEnlargement = 3;
/// Enlarged by less, letters read no better than at their own size: those of a page scanned at 150 dpi or more.
constexpr double worthEnlarging = 2;
constexpr double longestEdge = 12'000;

/// The recogniser reads letters into leaves, hair and gravel. A picture has text only when some line is as long and
/// as sure as one of these; beside such a line, less is enough.
struct Evidence {
    qsizetype letters;
    float confidence;
};

constexpr Evidence convincingLines[] = {{2, 93}, {3, 85}, {6, 70}, {16, 55}};
constexpr Evidence acceptableLines[] = {{0, 75}, {3, 45}, {12, 25}};

/// A word read surely to its every letter, of this many letters, shows that a picture has text; beside such a text, a
/// sure word stays whatever its line's doubt.
constexpr qsizetype convincingWord = 3;
/// A page whose corners are this close to the picture's, as shares of its diagonal, is read as it is.
constexpr double nearCorner = 0.02;
/// So is one whose sides run this close to the picture's, as a light window in a screenshot does: it is seen square
/// on, and straightening would only cut the picture's other text short.
constexpr double squareOn = 0.005;

/// Which ways of making a picture's text dark on white are read: its shades alone at their own size, as the recogniser
/// by itself reads them; for a sheet of paper, the one that evens out its light; or every one.
enum class Looks { plain, sheet, every };

struct Version {
    cv::Mat shades;
    double scale; ///< Of the picture, to these shades.
    TextReader::Print print;
    /// Whether the lines that the picture as given reads surely are left out: read again, they would say the same.
    bool onlyDoubtful = false;
};

/// The picture as the recogniser gets it: first its shades as they are, as the recogniser by itself reads them, then
/// other ways of making its text dark on white.
using Page = std::vector<Version>;

/// What lies behind the text, at a small size.
cv::Mat backgroundOf(const cv::Mat& shades)
{
    constexpr int sampleEdge = 640;
    constexpr int window = 41;
    cv::Mat background;
    cv::medianBlur(OpenCv::fitted(shades, sampleEdge), background, window);
    return background;
}

/// For shadows, and for dark and light panels side by side.
cv::Mat marksOn(cv::Mat background, const cv::Mat& shades)
{
    constexpr double gain = 2;
    cv::resize(background, background, shades.size());
    cv::Mat marks;
    cv::absdiff(shades, background, marks);
    marks.convertTo(marks, CV_8U, -gain, 255);
    return marks;
}

Page versionsOf(const cv::Mat& given, double scale, Looks looks)
{
    using enum TextReader::Print;
    constexpr double plainRange = 30;
    constexpr double captionWhite = 235;
    constexpr double largestCaption = 0.15;

    const Version plain{given, 1, either};
    if (looks == Looks::plain)
        return {plain};
    const cv::Mat shades = scale == 1 ? given : OpenCv::scaled(given, scale);
    // Where the picture as given is read, which reads light print too, its enlargement need not read it again.
    const bool withPlain = looks == Looks::every && scale != 1;
    Page versions{{shades, scale, withPlain ? dark : either, withPlain}};
    if (withPlain)
        versions.insert(versions.begin(), plain);
    const cv::Mat background = backgroundOf(shades);
    if (OpenCv::contrast(background) < plainRange)
        return versions;

    // Beside the picture as it was taken, a sheet is best read with its light evened out.
    if (looks == Looks::sheet)
        return {{marksOn(background, shades), scale, dark}};
    versions.push_back({marksOn(background, shades), scale, dark});
    // A white caption across a photo.
    if (const int white = cv::countNonZero(shades >= captionWhite);
        white > 0 && white < largestCaption * shades.total())
        versions.push_back({shades < captionWhite, scale, dark});
    return versions;
}

Page pageOf(const Image& image, Looks looks)
{
    const double pixels = double(image.width()) * image.height();
    double enlargement =
        looks == Looks::plain ? 1 : std::clamp(std::sqrt(comfortablePixels / pixels), 1.0, largestEnlargement);
    // Every look reads the picture as given, so enlarging it a little would only read the same letters again.
    if (looks == Looks::every && enlargement < worthEnlarging)
        enlargement = 1;
    const double scale = std::min(enlargement, longestEdge / image.longestEdge());
    return OpenCv::attempt([&] { return versionsOf(OpenCv::shades(image), scale, looks); });
}

qsizetype letterCount(const QString& text)
{
    return std::ranges::count_if(Unicode::characters(text), Unicode::isLetterOrNumber);
}

bool meetsAny(std::span<const Evidence> standards, const TextReader::Line& line)
{
    return std::ranges::any_of(standards, [&](const Evidence& standard) {
        return line.confidence >= standard.confidence && letterCount(line.text) >= standard.letters;
    });
}

bool isConvincing(const TextReader::Line& line)
{
    if (meetsAny(convincingLines, line))
        return true;
    for (qsizetype word = 0; word < line.words.size(); ++word) {
        if (sureLetters(line, word) >= convincingWord)
            return true;
    }
    return false;
}

/// A doubtful line keeps the words that were read surely: one misread bullet mustn't take a line of them along.
TextReader::Line sureWordsOf(const TextReader::Line& line)
{
    TextReader::Line sure{{}, line.confidence};
    QRectF box;
    for (qsizetype word = 0; word < line.words.size(); ++word) {
        if (!isSure(line, word))
            continue;
        const TextWord& kept = line.words[word];
        sure.add(kept, line.letterConfidences[word], line.wordConfidences[word]);
        box |= kept.box;
    }
    const bool everyBox = std::ranges::none_of(sure.words, [](const TextWord& word) { return word.box.isEmpty(); });
    sure.box = everyBox ? box : line.box;
    return sure;
}

/// Which doubtful lines of a reading stay: only their sure words, or, in the picture as the recogniser alone reads it,
/// every line whole, as it reads them, as dot leaders make the entries of an index doubtful. Beside a page straightened
/// from a photo, the picture as taken has its doubtful lines on the desk's grain, and only their sure words stay.
enum class Doubt { sureWords, everyLine };

Reading withoutDoubtful(Reading reading, Doubt doubt)
{
    if (std::ranges::none_of(reading, isConvincing))
        return {};
    if (doubt == Doubt::everyLine)
        return reading;
    Reading kept;
    for (TextReader::Line& line : reading) {
        if (meetsAny(acceptableLines, line))
            kept.append(std::move(line));
        else if (TextReader::Line sure = sureWordsOf(line); !sure.words.isEmpty())
            kept.append(std::move(sure));
    }
    return kept;
}

bool isSureThroughout(const TextReader::Line& line)
{
    return std::ranges::all_of(std::views::iota(qsizetype(0), line.words.size()),
                               [&](qsizetype word) { return isSure(line, word); });
}

/// The shades with each line blanked that the reading is sure of to its every word, in the lightest shade around it.
cv::Mat withoutSureLines(const cv::Mat& shades, double scale, const Reading& reading)
{
    cv::Mat doubtful = shades.clone();
    const cv::Rect whole(0, 0, shades.cols, shades.rows);
    for (const TextReader::Line& line : reading) {
        if (!isSureThroughout(line))
            continue;
        const QRect box = QTransform::fromScale(scale, scale).mapRect(line.box).toAlignedRect().adjusted(-1, -1, 1, 1);
        const cv::Rect area = cv::Rect(box.x(), box.y(), box.width(), box.height()) & whole;
        if (area.empty())
            continue;
        double lightest = 0;
        cv::minMaxLoc(doubtful(area), nullptr, &lightest);
        doubtful(area).setTo(lightest);
    }
    return doubtful;
}

QList<Reading> readingsOf(TextReader& reader, const Page& page, Layout layout)
{
    QList<Reading> readings;
    for (const Version& version : page) {
        const cv::Mat shades = version.onlyDoubtful && !readings.isEmpty()
                                   ? withoutSureLines(version.shades, version.scale, readings.first())
                                   : version.shades;
        readings.append(reader.read(shades, version.scale, layout, version.print));
    }
    return readings;
}

// Looking for columns and paragraphs finds nothing in a picture of a word or two.
constexpr Layout everyLayout[] = {Layout::page, Layout::scattered};

/// What the versions of the picture read, in the first of the layouts in which any of them reads something.
Reading readingOf(TextReader& reader, const Image& image, Looks looks, std::span<const Layout> layouts = everyLayout)
{
    const Page page = pageOf(image, looks);
    for (const Layout layout : layouts) {
        QList<Reading> readings = readingsOf(reader, page, layout);
        for (qsizetype index = 0; index < readings.size(); ++index) {
            const bool asGiven = index == 0 && looks == Looks::every;
            readings[index] = withoutDoubtful(readings[index], asGiven ? Doubt::everyLine : Doubt::sureWords);
        }
        if (Reading all = combined(readings); !all.isEmpty())
            return all;
    }
    return {};
}

/// The corners of a sheet of paper that the picture shows in perspective, or in part of it.
std::optional<Corners> pageInPerspective(const Image& image)
{
    const auto outline = documentOutline(image);
    if (!outline || outline->confidence <= convincingOutline)
        return {};
    const QRectF whole(QPointF(), QSizeF(image.size()));
    const double diagonal = std::hypot(whole.width(), whole.height());
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = outline->corners;
    const auto along = [&](double one, double other) { return std::abs(one - other) <= squareOn * diagonal; };
    if (along(topLeft.y(), topRight.y()) && along(bottomLeft.y(), bottomRight.y()) && along(topLeft.x(), bottomLeft.x())
        && along(topRight.x(), bottomRight.x()))
        return {};
    const Corners own{whole.topLeft(), whole.topRight(), whole.bottomRight(), whole.bottomLeft()};
    const double near = nearCorner * diagonal;
    for (size_t index = 0; index < own.size(); ++index) {
        if (QLineF(outline->corners[index], own[index]).length() > near)
            return outline->corners;
    }
    return {};
}

/// Lines are read best on the page seen from straight above, or turned level; the picture as it is may still have more
/// of them, around the page or where its outline cut it short. Its shades at their own size show those as the
/// recogniser alone would read them, in columns and paragraphs; looking for scattered words in it only pays where the
/// page has none. The boxes are those in the picture: a line read in it keeps its own, which moving it onto the page
/// and back would grow.
Reading withStraightenedPage(TextReader& reader, const Image& image, const Image& page, const QTransform& straightening,
                             Looks looks)
{
    const Reading straightened = readingOf(reader, page, looks);
    const auto layouts = straightened.isEmpty() ? std::span(everyLayout) : std::span(everyLayout).first(1);
    const Reading asTaken = readingOf(reader, image, Looks::plain, layouts);
    const Reading onPage = moved(asTaken, straightening);
    Reading all;
    for (const TextReader::Line& line : combined({onPage, straightened})) {
        const auto same = std::ranges::find_if(
            onPage, [&](const TextReader::Line& seen) { return seen.text == line.text && seen.box == line.box; });
        all.append(same == onPage.end() ? moved({line}, straightening.inverted()).first()
                                        : asTaken[same - onPage.begin()]);
    }
    return all;
}

Reading withPageInPerspective(TextReader& reader, const Image& image, const Corners& corners)
{
    const Image page = perspectiveCorrected(image, corners);
    const QRectF flat(QPointF(), QSizeF(page.size()));
    QTransform straightening;
    if (!QTransform::quadToQuad(QPolygonF(corners.begin(), corners.end()), QPolygonF(flat).first(4), straightening))
        return readingOf(reader, image, Looks::plain);
    return withStraightenedPage(reader, image, page, straightening, Looks::sheet);
}

/// Lines of print that run aslant, as on a page laid turned on the scanner, run into each other for the recogniser.
Reading withLevelLines(TextReader& reader, const Image& image)
{
    if (const auto upright = turnedLevel(image))
        return withStraightenedPage(reader, image, upright->page, upright->placing, Looks::every);
    return readingOf(reader, image, Looks::every);
}

} // namespace

QList<TextLine> recogniseText(const Image& image)
{
    // Starting the recogniser takes about as long as looking for a page, so the two happen side by side.
    auto starting =
        std::async(std::launch::async, [] { return std::make_unique<TextReader>(TextReader::Correction::on); });
    const auto corners = pageInPerspective(image);
    const std::unique_ptr<TextReader> reader = starting.get();
    const Reading reading = corners ? withPageInPerspective(*reader, image, *corners) : withLevelLines(*reader, image);
    return {reading.begin(), reading.end()};
}

QList<QList<TextLine>> textReadings(const Image& image)
{
    TextReader reader(TextReader::Correction::off);
    QList<QList<TextLine>> all;
    const auto readAll = [&](const Image& picture, const QTransform& back) {
        const Page page = pageOf(picture, Looks::every);
        for (const Layout layout : everyLayout) {
            for (const Reading& reading : readingsOf(reader, page, layout)) {
                const Reading inPicture = moved(reading, back);
                all.emplaceBack(inPicture.begin(), inPicture.end());
            }
        }
    };
    readAll(image, {});
    // Aslant lines run into each other for the recogniser; turned level, they are read each by itself, and each
    // word's box goes back round it.
    if (const auto upright = turnedLevel(image))
        readAll(upright->page, upright->placing.inverted());
    return all;
}

} // namespace parvalo::Vision
