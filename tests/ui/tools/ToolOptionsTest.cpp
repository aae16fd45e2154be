/*
 * Checks the options of the tool screens from storage to use, mostly through tables of cases.
 * Options are written as JSON for one screen and read back, turned into a workflow that must
 * validate, and applied to page orders, image sizes and trim times. The last tests need no files
 * or windows, only numbers and text. Cases name just the fields they change, so the defaults of
 * ToolOptions are part of what is expected.
 */
#include "support/Support.h"

#include "model/OpCases.h"
#include "platform/base/Json.h"
#include "platform/base/Settings.h"
#include "ui/tools/ImageSize.h"
#include "ui/tools/PageGrid.h"
#include "ui/tools/TextResults.h"
#include "ui/tools/TrimArea.h"

namespace parvalo {
namespace {

using Options = ToolOptions;
using PageAction = Options::PageAction;
using Pages = QList<int>;

/// "Resize 800, PNG"
QString spelled(const Recipe& recipe)
{
    QStringList steps;
    for (const Step& step : recipe.pipeline) {
        // An unused number is left out. "PNG" then has a space at its end, which trimmed()
        // removes, while a value follows directly, as in "Replace in names IMG=".
        const QString number = step.number == Step::unusedNumber ? QString() : QString::number(step.number);
        steps.append(u"%1 %2%3"_s.arg(step.op.rawValue(), number, step.value).trimmed());
    }
    return steps.join(u", ");
}

} // namespace

TEST(ToolOptions, AreStoredForOneScreenInTheirFixedForm)
{
    const Options options{.format = Op::webp, .fit = Options::Fit::width, .terms = u"é, \"x\""_s, .trimStart = 2.25};
    options.remember(ToolScreen::convertImages);
    EXPECT_EQ(Options::saved(ToolScreen::convertImages), options);
    EXPECT_EQ(Options::saved(ToolScreen::resizeImages), Options());

    const Json stored = Json::parse(Settings::toolOptions(u"convertImages"_s).value());
    // Fields left at their default are written too, such as the page action, and the place of the
    // signature becomes a position and a size.
    EXPECT_EQ(stored.members().size(), 36u);
    EXPECT_EQ(stored[u"format"].text(), u"\"WebP\""_s);
    EXPECT_EQ(stored[u"pageAction"].text(), u"\"Keep pages\""_s);
    EXPECT_EQ(stored[u"signPlace"].text(), u"[[0.56,0.8],[0.3,0.07]]"_s);

    // JSON has no infinity, so these options cannot be stored; the ones saved above must not
    // remain in their place.
    Options{.trimEnd = qInf()}.remember(ToolScreen::convertImages);
    EXPECT_FALSE(Settings::toolOptions(u"convertImages"_s).stored());
}

TEST(ToolOptions, OneFaultyFieldGivesTheDefaultsForAll)
{
    const auto setting = Settings::toolOptions(u"trimAudio"_s);
    Options{.fades = true}.remember(ToolScreen::trimAudio);
    const Json sound = Json::parse(setting.value());
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"extra", "1", true},         {"tidy", "null", false},      {"quality", "\"high\"", false},
        {"capMB", "2.5", false},      {"format", "\"jpg\"", false}, {"signPlace", "[0,0,1,1]", false},
        {"trimStart", "1e19", false}, {"trimEnd", "-1e300", false},
    };
    for (const auto& [key, value, isRead] : cases) {
        // Starts from the sound copy each time, so that a case has one changed field. An unknown
        // key is ignored. A null, a wrong type, a fraction for capMB, an unknown format or a time
        // as large as 1e19 discards the whole set, which shows in fades falling back to false.
        Json json = sound;
        json.set(QString::fromUtf8(key), Json::parse(QByteArray(value)));
        setting.save(json.data());
        EXPECT_EQ(Options::saved(ToolScreen::trimAudio).fades, isRead) << key;
    }
}

TEST(ToolOptions, BecomeTheScreensWorkflow)
{
    using S = ToolScreen;
    using Quality = Options::Quality;
    using Transcript = Options::Transcript;
    struct Case {
        ToolScreen screen;
        Options options;
        const char* steps;
        std::optional<Job> job;
    };
    // Without a job the screen uses its own; with one the steps may differ, as when text is read
    // from an image or extracted from a document. Trim times become whole seconds: 0.9 to 10.4
    // skips nothing and lasts 10, while 2.7 to 3.2 skips 2 and lasts 1. Fades reach audio only.
    // Redaction terms are trimmed and empty ones dropped, but repeats stay.
    const Case cases[] = {
        {S::compressVideo, {}, "Video width 1280, 720p MP4"},
        {S::compressVideo, {.quality = Quality::high}, "H.264 MP4"},
        {S::compressVideo, {.quality = Quality::high, .silent = true}, "Silent MP4"},
        {S::compressVideo,
         {.quality = Quality::small, .cap = true, .silent = true},
         "Video width 640, MP4 under size 25"},
        {S::convertImages, {.format = Op::png}, "PNG"},
        {S::convertImages, {.longest = 800}, "Resize 800, JPEG 82"},
        {S::batchRename, {.find = u"IMG"_s}, "Replace in names IMG="},
        {S::batchRename, {.naming = Options::Naming::number, .start = 7}, "Number files 7"},
        {S::mergePDFs, {.numbers = true, .protect = true}, "Merge PDFs, Number pages, Password protect", Job::image},
        {S::resizeImages, {.fit = Options::Fit::percent}, "Scale by percent 50, JPEG 82"},
        {S::resizeImages, {.fit = Options::Fit::height}, "Set height 1600, JPEG 82"},
        {S::removeBackground, {.cutFormat = Op::webp}, "Remove background, WebP 90"},
        {S::organisePDF, {}, "Keep pages 1-3"},
        {S::organisePDF, {.pageAction = PageAction::remove, .page = 4}, "Remove page 4"},
        {S::redactPDF, {.terms = u" a, ,b ,a"_s}, "Redact text a, Redact text b, Redact text a"},
        {S::trimVideo, {.trimStart = 0.9, .trimEnd = 10.4, .fades = true}, "Duration 10, H.264 MP4"},
        {S::trimAudio,
         {.trimStart = 2.7, .trimEnd = 3.2, .fades = true},
         "Skip first 2, Duration 1, Fade in 1, Fade out 1, M4A"},
        {S::extractText, {.ocr = true}, "OCR PDF, Trim lines, Remove blank lines"},
        {S::extractText, {.ocr = true, .tidy = false}, "Read image text", Job::image},
        {S::extractText, {.ocr = true, .tidy = false}, "Extract text", Job::document},
        {S::summarise, {}, "Summarise"},
        {S::summarise, {}, "Extract text, Summarise", Job::pdf},
        {S::transcribe, {.transcript = Transcript::burn}, "Subtitle file"},
        {S::transcribe, {.transcript = Transcript::burn}, "Burn in subtitles, H.264 MP4", Job::video},
        {S::transcribe, {.transcript = Transcript::summary}, "Transcribe, Summarise"},
        {S::signPDF, {}, "Flatten PDF"},
        {S::scanDocument, {}, "Straighten document, PDF per image"},
        {S::scanDocument, {.scanPDF = false}, "Straighten document, JPEG 85"},
    };
    for (const auto& [screen, options, steps, job] : cases) {
        const Recipe recipe = options.recipe(screen, job);
        EXPECT_EQ(spelled(recipe), QString::fromUtf8(steps));
        EXPECT_NO_THROW(recipe.validate()) << steps;
    }
}

TEST(ToolOptions, GiveTheOrderOfThePages)
{
    // Of "4-6, 2, 2" in five pages, 6 is dropped and the repeated 2 stays. Removing a page that is
    // not there keeps them all, and a count of 0 is taken as one page. Blank pages cannot be told
    // from a count, so there is no order.
    const std::tuple<Options, int, std::optional<Pages>> cases[] = {
        {{.pages = u"4-6, 2, 2"_s}, 5, Pages{4, 5, 2, 2}},
        {{.pages = u"0"_s}, 5, std::nullopt},
        {{.pageAction = PageAction::remove, .page = 2}, 3, Pages{1, 3}},
        {{.pageAction = PageAction::remove, .page = 9}, 3, Pages{1, 2, 3}},
        {{.pageAction = PageAction::reverse}, 3, Pages{3, 2, 1}},
        {{.pageAction = PageAction::reverse}, 0, Pages{1}},
        {{.pageAction = PageAction::odd}, 4, Pages{1, 3}},
        {{.pageAction = PageAction::even}, 4, Pages{2, 4}},
        {{.pageAction = PageAction::blank}, 4, std::nullopt},
    };
    for (const auto& [options, count, order] : cases)
        EXPECT_EQ(options.pageOrder(count), order);

    using Cells = QList<PageGrid::Cell>;
    // Chosen pages come first with their place in the order, counted from 1, even when repeated;
    // the others follow with place 0. Without an order, every page is chosen.
    EXPECT_EQ(PageGrid::cells(3, Pages{3, 3}), (Cells{{3, true, 1}, {3, true, 2}, {1, false, 0}, {2, false, 0}}));
    EXPECT_EQ(PageGrid::cells(2, {}), (Cells{{1, true, 1}, {2, true, 2}}));
}

TEST(ToolOptions, GiveTheSizeOfAResizedImage)
{
    using enum Options::Fit;
    // By default the longer side is brought down to 1600, and a smaller picture is not enlarged,
    // though a set height does enlarge. Halves round up: 333 × 500 / 1000 = 166.5 gives 167, and
    // half of 101 gives 51. A side never falls below 1, but an empty picture or an enormous size
    // has no result.
    const std::tuple<QSize, Options, std::optional<QSize>> cases[] = {
        {{4000, 3000}, {}, QSize(1600, 1200)},
        {{1000, 500}, {}, QSize(1000, 500)},
        {{1000, 333}, {.fit = width, .size = 500}, QSize(500, 167)},
        {{800, 600}, {.fit = height, .size = 1200}, QSize(1600, 1200)},
        {{101, 101}, {.fit = percent}, QSize(51, 51)},
        {{800, 600}, {.size = 0}, QSize(1, 1)},
        {{0, 600}, {.fit = width}, std::nullopt},
        {{800, 600}, {.fit = width, .size = 1LL << 60}, std::nullopt},
    };
    for (const auto& [size, options, expected] : cases)
        EXPECT_TRUE(ImageSize::after(size, options) == expected) << size.width() << " " << options.size;
}

TEST(TrimArea, KeepsItsTimesInsideTheClipAndASecondApart)
{
    using Times = std::pair<double, double>;
    const auto after = [](Times times, const auto& change, auto... arguments) {
        Options options{.trimStart = times.first, .trimEnd = times.second};
        change(options, arguments...);
        return Times(options.trimStart, options.trimEnd);
    };
    // A start beyond the clip goes back to 0, and an end that leaves no length goes to the clip's
    // end. A moved start lands on a whole second at least one before the end: with 9.4 as the end,
    // 30 becomes 8. A moved end may keep the clip's fraction, 12.4.
    EXPECT_EQ(after({5, 20}, TrimArea::fit, 12), Times(5, 12));
    EXPECT_EQ(after({14, 20}, TrimArea::fit, 12), Times(0, 12));
    EXPECT_EQ(after({8, 8}, TrimArea::fit, 12), Times(8, 12));
    EXPECT_EQ(after({2, 9.4}, TrimArea::moveStart, 30), Times(8, 9.4));
    EXPECT_EQ(after({2, 9}, TrimArea::moveStart, 2.7), Times(3, 9));
    EXPECT_EQ(after({2, 9}, TrimArea::moveStart, -4), Times(0, 9));
    EXPECT_EQ(after({2, 9}, TrimArea::moveEnd, 30, 12.4), Times(2, 12.4));
    EXPECT_EQ(after({2, 9}, TrimArea::moveEnd, 0, 12.4), Times(2, 3));
    EXPECT_EQ(TrimArea::clock(3725), u"62:05"_s);
}

TEST(TextResults, CountsWordsBetweenAnyWhiteSpace)
{
    EXPECT_EQ(TextResults::wordCount(u" one  two\tthree\r\nfour\u00a0five\n"), 5);
    EXPECT_EQ(TextResults::wordCount(u""), 0);
}

} // namespace parvalo
