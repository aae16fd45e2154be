#include "Steps.h"

#include "files/Ratio.h"
#include "model/OpCases.h"

#include <QtEndian>

namespace parvalo {
namespace {

/// Each pixel's colour tells where it came from.
QImage numberedPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0) | x << 12 | y);
    }
    return picture;
}

QPoint originOf(const QImage& picture, QPoint place)
{
    const QRgb number = picture.pixel(place);
    return {int(number >> 12 & 0xfff), int(number & 0xfff)};
}

TEST(Prepare, GivesExactSizes)
{
    const struct {
        QSize input;
        QList<Step> steps;
        QSize expected;
    } cases[] = {
        {{1200, 800}, {{Op::resize, 2000}, {Op::percent, 100}}, {1200, 800}},
        {{1000, 667}, {{Op::resize, 500}}, {500, 334}},
        {{667, 1000}, {Step(Op::flip), {Op::resize, 333}}, {222, 333}},
        {{3000, 2}, {{Op::resize, 100}}, {100, 1}},
        {{101, 51}, {{Op::percent, 50}}, {51, 26}},
        {{30, 30}, {{Op::percent, 1}}, {1, 1}},
        {{120, 80}, {{Op::setWidth, 241}}, {241, 161}},
        {{120, 80}, {{Op::setHeight, 7}}, {11, 7}},
        {{120, 80}, {Step(Op::favicon)}, {32, 32}},
        {{5, 3}, {Step(Op::favicon)}, {32, 32}},
        {{10, 10}, {Step(Op::ico)}, {16, 16}},
        {{63, 5}, {Step(Op::ico)}, {48, 48}},
        {{20, 3}, {{Op::cropRatio, u"1:100"_s}}, {1, 3}},
        {{3, 20}, {{Op::cropRatio, u"100:1"_s}}, {3, 1}},
        {{100, 80}, {{Op::screenshotFrame, 0}}, {100, 80}},
    };
    for (const auto& [input, steps, expected] : cases) {
        const QImage result = after(plainPicture(input, {200, 100, 50}), steps);
        EXPECT_EQ(result.size(), expected) << steps.last().summary();
        EXPECT_THAT(result.pixelColor(result.rect().center()), IsColour(QColor(200, 100, 50), 0))
            << steps.last().summary();
    }
}

TEST(Prepare, CropsAndTurnsToThePixel)
{
    const struct {
        QSize input;
        Step step;
        QSize size;
        QPoint topLeft;
    } cases[] = {
        {{1000, 1000}, {Op::cropRatio, u"16:9"_s}, {1000, 563}, {0, 219}},
        {{101, 50}, {Op::cropRatio, u"1:1"_s}, {50, 50}, {25, 0}},
        {{160, 90}, {Op::cropRatio, u"16 : 9"_s}, {160, 90}, {0, 0}},
        {{50, 101}, Step(Op::crop), {50, 50}, {0, 26}},
        {{101, 50}, Step(Op::crop), {50, 50}, {25, 0}},
        {{30, 20}, Step(Op::rotate), {20, 30}, {0, 19}},
        {{30, 20}, Step(Op::rotateLeft), {20, 30}, {29, 0}},
        {{30, 20}, Step(Op::halfTurn), {30, 20}, {29, 19}},
        {{30, 20}, Step(Op::flip), {30, 20}, {29, 0}},
        {{96, 160}, Step(Op::favicon), {32, 32}, {1, 2}},
    };
    for (const auto& [input, step, size, topLeft] : cases) {
        const QImage result = after(numberedPicture(input), {step});
        EXPECT_EQ(result.size(), size) << step.summary();
        EXPECT_TRUE(originOf(result, {0, 0}) == topLeft) << step.summary();
    }
}

TEST(Prepare, PlacesThePictureOnItsCanvas)
{
    const struct {
        QSize input;
        Step step;
        QSize canvas;
        QColor around;
        QRect place;
    } cases[] = {
        {{80, 61}, {Op::pad, 101}, {101, 101}, Qt::white, {10, 20, 80, 61}},
        {{81, 61}, {Op::pad, 100}, {100, 100}, Qt::white, {9, 20, 81, 61}},
        {{30, 20}, {Op::border, 7}, {44, 34}, Qt::white, {7, 7, 30, 20}},
        {{300, 200}, Step(Op::ico), {256, 256}, Qt::transparent, {0, 43, 256, 171}},
        {{3000, 2}, Step(Op::ico), {256, 256}, Qt::transparent, {0, 128, 256, 1}},
    };
    for (const auto& [input, step, canvas, around, place] : cases) {
        const QImage result = after(plainPicture(input, Qt::red), {step});
        EXPECT_EQ(result.size(), canvas);
        EXPECT_EQ(areaWhere(result, [](const QColor& colour) { return colour == Qt::red; }), place);
        EXPECT_EQ(areaWhere(result, [&](const QColor& colour) { return colour != around; }), place);
    }
}

TEST(Prepare, ChangesColoursAsTheNamesPromise)
{
    const QColor input(200, 100, 50, 128);
    const std::pair<Step, QColor> cases[] = {
        {Step(Op::mono), {118, 118, 118, 128}},
        {{Op::saturation, 0}, {118, 118, 118, 128}},
        {{Op::saturation, 150}, {241, 91, 16, 128}},
        {{Op::brightness, 100}, input},
        {{Op::brightness, 200}, {255, 138, 71, 128}},
        {{Op::contrast, 50}, {164, 114, 89, 128}},
        {Step(Op::invert), {55, 155, 205, 128}},
        {Step(Op::sepia), {141, 112, 81, 128}},
        {Step(Op::sharpen), input},
        {Step(Op::enhance), input},
        {{Op::blur, 1}, input},
        {{Op::blur, 100}, input},
        {{Op::pixelate, 200}, input},
        {Step(Op::jpeg), {227, 177, 152}},
        {Step(Op::heic), {227, 177, 152}},
        {Step(Op::budget), {227, 177, 152}},
        {{Op::pad, 40}, {227, 177, 152}},
    };
    // In the corner, where a filter that looks beyond the picture would fade.
    for (const auto& [step, expected] : cases)
        EXPECT_THAT(after(plainPicture({40, 40}, input), {step}).pixelColor(0, 0), IsColour(expected, 1))
            << step.summary();
}

TEST(Prepare, FiltersWorkAcrossThePicture)
{
    QImage halves = plainPicture({200, 100}, {80, 80, 80});
    for (int y = 0; y < halves.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(halves.scanLine(y)) + 100, 100, qRgb(160, 160, 160));
    const auto shade = [&](const Step& step, int x, int y = 50) { return qRed(after(halves, {step}).pixel(x, y)); };

    // One deviation from an edge, a Gaussian blur has gone 16 % of the way.
    EXPECT_NEAR(shade({Op::blur, 20}, 80), 93, 2);
    EXPECT_NEAR(shade({Op::blur, 20}, 119), 147, 2);
    EXPECT_LT(shade(Step(Op::sharpen), 99), 65);
    EXPECT_GT(shade(Step(Op::sharpen), 100), 175);
    EXPECT_EQ(shade(Step(Op::vignette), 100), 160);
    EXPECT_LT(shade(Step(Op::vignette), 199, 99), 90);
    EXPECT_GT(shade(Step(Op::enhance), 199) - shade(Step(Op::enhance), 0), 140);
}

TEST(Prepare, PixelatesFromTheBottomLeft)
{
    const QImage result = after(numberedPicture({50, 50}), {{Op::pixelate, 20}});
    const QColor corner = result.pixelColor(0, 49);
    EXPECT_EQ(areaWhere(result, [&](const QColor& colour) { return colour == corner; }), QRect(0, 30, 20, 20));
}

TEST(Prepare, KeepsTheColourOfTransparentPixelsOutOfTheirNeighbours)
{
    QImage picture = plainPicture({64, 64}, {0, 255, 0, 0});
    for (int y = 0; y < 64; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), 31, qRgb(255, 0, 0));
    for (const Step& step : {Step(Op::resize, 10), Step(Op::setWidth, 200), Step(Op::blur, 6), Step(Op::pixelate, 10)})
        EXPECT_EQ(areaWhere(after(picture, {step}), [](const QColor& colour) { return colour.green() > 0; }), QRect())
            << step.summary();
}

TEST(Prepare, RoundsCornersByAtMostHalfTheShorterSide)
{
    const QImage result = after(plainPicture({400, 300}, Qt::red), {{Op::rounded, 500}});
    // A circle of 150 crosses the diagonal 44 pixels from the corner.
    EXPECT_EQ(result.pixelColor(42, 42), Qt::transparent);
    EXPECT_EQ(result.pixelColor(45, 45), Qt::red);
    EXPECT_EQ(result.pixelColor(357, 257), Qt::transparent);
    EXPECT_EQ(result.pixelColor(200, 0), Qt::red);
}

TEST(Prepare, PutsTheWatermarkInTheBottomRightCorner)
{
    const auto label = [](const QString& text) {
        const QImage result = after(plainPicture({500, 400}, Qt::blue), {{Op::watermark, text}});
        EXPECT_THAT(result.pixelColor(492, 392), IsColour(QColor(191, 191, 255), 1));
        EXPECT_FALSE(areaWhere(result, [](const QColor& colour) { return colour.blue() < 100; }).isEmpty());
        return areaWhere(result, [](const QColor& colour) { return colour != Qt::blue; });
    };
    EXPECT_EQ(label(u"<b>"_s).height(), 48);
    const QRect wide = label(u"A long line that would be too wide & more"_s);
    EXPECT_EQ(wide.width(), 308);
    EXPECT_TRUE(wide.bottomRight() == QPoint(493, 393));
}

TEST(Prepare, FramesAScreenshot)
{
    const QImage result = after(plainPicture({1000, 800}, Qt::green), {{Op::screenshotFrame, 60}});
    EXPECT_EQ(result.size(), QSize(1120, 920));
    EXPECT_EQ(areaWhere(result, [](const QColor& colour) { return colour == Qt::green; }), QRect(60, 60, 1000, 800));
    EXPECT_THAT(result.pixelColor(0, 0), IsColour(QColor(107, 92, 242), 1));
    EXPECT_THAT(result.pixelColor(1119, 919), IsColour(QColor(245, 115, 153), 1));
    EXPECT_NE(result.pixelColor(64, 64), Qt::green);
    EXPECT_EQ(result.pixelColor(67, 67), Qt::green);
    EXPECT_LT(result.pixelColor(560, 865).green(), result.pixelColor(560, 54).green() - 5) << "the shadow lies low";
}

TEST(Prepare, CopesWithASinglePixel)
{
    for (const Op op : Op::byJob(Job::image)) {
        if (op.tool().kind == Op::Group::change && op != Op::cutout) {
            EXPECT_FALSE(after(plainPicture({1, 1}, {9, 9, 9, 9}), {Step::example(op)}).isNull()) << op.rawValue();
        }
    }
}

TEST(Prepare, RefusesWhatItCannotMake)
{
    const Scratch scratch;
    const auto refusal = [&](const QString& file, const Step& step) {
        return problemOf([&] { Engine::prepare(file, workflow(Job::image, {step, Step(Op::png)})); });
    };
    // A header that claims the size. What passes the size check then fails to decode.
    const auto claiming = [&](quint16 width, quint16 height) {
        QByteArray jpeg = Files::read(photo(u"grass"));
        const qsizetype frame = jpeg.indexOf("\xff\xc0");
        qToBigEndian(height, jpeg.data() + frame + 5);
        qToBigEndian(width, jpeg.data() + frame + 7);
        return scratch.write(u"%1.jpg"_s.arg(contentsOf(scratch.path()).size()), jpeg);
    };
    const QString tooLarge = u"Image too large. Add Resize as the first step."_s;
    const QString tall = savedPng(scratch, plainPicture({100, 1000}, Qt::red));
    magick({tall, tall, scratch.file(u"pages.tif"_s)});

    EXPECT_EQ(refusal(scratch.write(u"notes.png"_s, "notes"), Step(Op::flip)), u"Choose a single-frame image."_s);
    EXPECT_EQ(refusal(scratch.file(u"pages.tif"_s), Step(Op::flip)), u"Choose a single-frame image."_s);
    EXPECT_EQ(problemOf([&] { Engine::prepare(tall, readyMade(u"File checksums")); }),
              u"Choose a single-frame image."_s);
    EXPECT_EQ(refusal(claiming(10'000, 8001), Step(Op::flip)), tooLarge);
    EXPECT_EQ(refusal(claiming(32'769, 1), Step(Op::flip)), tooLarge);
    EXPECT_EQ(refusal(claiming(10'000, 8000), Step(Op::flip)), u"Cannot decode image."_s);
    EXPECT_EQ(refusal(claiming(40'000, 30'000), {Op::resize, 4000}), u"Cannot decode image."_s);
    EXPECT_EQ(refusal(tall, {Op::pad, 999}), u"Resize before padding or choose a larger square."_s);
    EXPECT_EQ(refusal(tall, {Op::blur, 0}), u"Blur requires 1–100."_s);
    EXPECT_TRUE(stopsWhenCancelled([&] { Engine::prepare(tall, readyMade(u"Web images")); }));

    const Step widen(Op::setWidth, 8192);
    try {
        Engine::prepare(tall, workflow(Job::image, {widen, Step(Op::png)}));
        ADD_FAILURE();
    } catch (const Problem& problem) {
        EXPECT_EQ(problem.errorDescription, u"That size would make an image too large."_s);
        EXPECT_EQ(problem.step, widen.id);
    }
}

TEST(Ratio, ReadsTwoNumbers)
{
    const std::pair<QString, std::optional<double>> cases[] = {
        {u"16:9"_s, 16.0 / 9}, {u" 4 :\t3"_s, 4.0 / 3}, {u"16:x::9"_s, 16.0 / 9}, {u"0:5"_s, 0.0}, {u"1.5:1"_s, 1.5},
        {u"16:0"_s, {}},       {u"16"_s, {}},           {u"4:3:2"_s, {}},         {u"wide"_s, {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Engine::ratio(text), expected) << text;
}

} // namespace
} // namespace parvalo
