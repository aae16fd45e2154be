/*
 * Covers the widgets that show what a workflow produced: ResultCard for text, Comparison for
 * pictures and lists of outputs, and ResultView with its Player for clips. The samples are filled
 * in by hand, so no workflow has to run. Checks read the shown text, or pixel colours where only
 * the drawing tells the state. Files and frames load in the background, so the tests wait for a
 * text or a picture before they go on.
 */
#include "ui/steps/Comparison.h"

#include "model/OpCases.h"
#include "support/Clips.h"
#include "support/PdfFixtures.h"
#include "support/Pictures.h"
#include "support/ScriptedServer.h"
#include "support/widgets/Widgets.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Kit.h"
#include "ui/steps/Player.h"
#include "ui/steps/ResultCard.h"
#include "ui/steps/ResultView.h"

#include <QTest>

namespace parvalo {
namespace {

using testing::ElementsAre;

TEST(ResultCard, ReadsLinesAndFigures)
{
    // CRLF, LF and the Unicode line separator all end a line. Lines are trimmed, and those left
    // empty are dropped.
    EXPECT_THAT(ResultCard::lines(u" a \r\n\r\n\t\nb\u2028c"), ElementsAre(u"a"_s, u"b"_s, u"c"_s));
    // The first colon divides key and value, so later colons stay in the value. Without a colon a
    // wide gap divides, and further gaps shrink to one space; a single space, as in the last case,
    // divides nothing.
    const std::array<QString, 3> cases[] = {
        {u"Title: A: B"_s, u"Title"_s, u"A: B"_s},
        {u"Words    1024  all"_s, u"Words"_s, u"1024 all"_s},
        {u"No figure"_s, u"No figure"_s, {}},
    };
    for (const auto& [line, key, value] : cases)
        EXPECT_EQ(ResultCard::figure(line), std::pair(key, value));
}

TEST(ResultCard, ShowsWholeNumbersLargeAndOtherFiguresAsText)
{
    // Only a whole number counts as large, with at most one sign and with commas between
    // thousands. Decimals, units and percentages do not, nor does the last value, whose twenty
    // digits exceed 64 bits.
    const std::pair<QString, bool> cases[] = {
        {u"-12"_s, true},    {u"+7"_s, true},    {u"1,024"_s, true}, {u"1.5"_s, false},
        {u"12,5%"_s, false}, {u"4 MB"_s, false}, {u"+-3"_s, false},  {u"99999999999999999999"_s, false},
    };
    QStringList lines;
    for (const auto& [value, isLarge] : cases)
        lines.append(u"Figure: "_s + value);
    TestWindow window(new ResultCard(lines.join(u'\n'), Op::stats));
    // Taken from the kit's own font, so the check holds however the kit turns 22 into pixels.
    const int large = QFont(Font(22)).pixelSize();
    for (const auto& [value, isLarge] : cases)
        EXPECT_EQ(find(&window, value)->font().pixelSize() == large, isLarge) << value;
}

TEST(ResultCard, CountsAndCopiesWhatWasFound)
{
    // The blank line and the indent are neither counted nor copied.
    TestWindow window(new ResultCard(u"a@example.org\n\n  b@example.org"_s, Op::emails));
    EXPECT_TRUE(comesToShow(&window, u"2 found"_s));
    click(&window, u"Copy all"_s);
    EXPECT_EQ(Clipboard::text(), u"a@example.org\nb@example.org"_s);
}

TEST(Comparison, TheDividerAndTheSliderMoveTogether)
{
    // Plain red before and plain blue after let one pixel tell which side of the divider it is on.
    // The divider starts in the middle, so 150 of 400 is red and 250 is blue.
    const Sample sample{.before = plainPicture({400, 100}, Qt::red),
                        .after = plainPicture({400, 100}, Qt::blue),
                        .input = 2000,
                        .output = 1000,
                        .total = 2'400'000};
    TestWindow window(new Comparison(sample, {}, 255), {400, 300});
    EXPECT_THAT(texts(&window), testing::IsSupersetOf({u"2 KB → 1 KB"_s, u"50% smaller"_s,
                                                       u"Batch estimate ≈ 2.4 MB · based on this file"_s}));
    QWidget* picture = find(&window, u"Preview picture"_s);
    const auto colourAt = [&](int x) { return picture->grab().toImage().pixelColor(x, picture->height() / 2); };
    EXPECT_EQ(colourAt(150), Qt::red);
    EXPECT_EQ(colourAt(250), Qt::blue);

    // A click at 100 of 400 puts the divider and the slider at 0.25, so the point at 150 now lies
    // on the after side. The End key then moves the divider fully right, and only the picture from
    // before is seen.
    QTest::mouseClick(picture, Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(find<Slider>(&window, u"Before and after"_s)->value(), 0.25);
    EXPECT_EQ(colourAt(150), Qt::blue);
    QTest::keyClick(find(&window, u"Before and after"_s), Qt::Key_End);
    EXPECT_EQ(colourAt(350), Qt::red);
}

TEST(Comparison, StepsThroughOutputsOfEveryKind)
{
    const Scratch scratch;
    // One output of each kind: the extension in capitals must still count as text, and the bytes
    // of the last one are not valid UTF-8, so only its size can be shown.
    Sample sample{.outputs = {scratch.write(u"details.txt"_s, "Pages: 12"), scratch.write(u"notes.TXT"_s, "Pages: 3"),
                              savedPng(scratch, plainPicture({9, 9}, Qt::red)),
                              scratch.write(u"two.pdf"_s, pdfSaying({"One", "Two"})),
                              scratch.write(u"data.bin"_s, "\xff\xfe\x01")}};
    auto* comparison = new Comparison(sample, Op::pdfInfo, 255);
    TestWindow window(comparison);
    EXPECT_FALSE(find(&window, u"Previous output"_s)->isEnabled());
    // Each sign is a text that the output at that place shows. The first output is on show from
    // the start, so no click comes before it.
    for (const QString& sign : {u"Pages"_s, u"Result"_s, u"picture.png"_s, u"Page 1"_s, u"3 bytes"_s}) {
        if (sign != u"Pages")
            click(&window, u"Next output"_s);
        EXPECT_TRUE(comesToShow(&window, sign)) << sign;
    }
    EXPECT_FALSE(find(&window, u"Next output"_s)->isEnabled());

    // The view stands on the fifth output when the list shrinks to two, so it has to fall back to
    // the last one left.
    sample.outputs.resize(2);
    comparison->setSample(sample, {});
    EXPECT_TRUE(comesToShow(&window, u"Output 2 of 2"_s));
    click(&window, u"Previous output"_s);
    EXPECT_TRUE(comesToShow(&window, u"Output 1 of 2"_s));
}

TEST(Player, WaitsOnItsFirstFrameThenPlaysToTheEnd)
{
    const Scratch scratch;
    // The space, the # and the ? would cut or change the path if it were read as a URL without
    // being escaped.
    TestWindow window(new ResultView(makeClip(scratch.file(u"a #1?.mp4"_s), {.seconds = 1})));
    auto* player = window.findChild<Player*>();
    ASSERT_TRUE(eventually([&] { return !player->picture().isNull(); }));
    EXPECT_FALSE(player->isPlaying());
    click(&window, u"Play"_s);
    // Pause appears while the clip runs, and Play returns at its end; one second keeps the wait
    // short.
    EXPECT_TRUE(comesToShow(&window, u"Pause"_s));
    EXPECT_TRUE(comesToShow(&window, u"Play"_s));
}

TEST(Player, ShowsAPhoneClipUpright)
{
    const Scratch scratch;
    const QString turned = scratch.file(u"turned.mp4"_s);
    // The streams are copied as they are and only a rotation tag is added, so the player itself
    // has to turn the picture. Upright it is 120 wide and 160 high.
    runProgram(u"ffmpeg"_s, {u"-i"_s, makeClip(scratch.file(u"flat.mp4"_s)), u"-c"_s, u"copy"_s, u"-metadata:s:v"_s,
                             u"rotate=90"_s, turned});
    const Player player(turned, nullptr);
    ASSERT_TRUE(eventually([&] { return !player.picture().isNull(); }));
    const QImage expected = frameOf(turned, 0);
    ASSERT_EQ(player.picture().size(), QSize(120, 160));
    EXPECT_THAT(player.picture().pixelColor(30, 10), IsColour(expected.pixelColor(30, 10), 50));
}

TEST(Player, FetchesNothingThatAPlaylistLists)
{
    const Scratch scratch;
    const ScriptedServer server;
    // A playlist under a video's name, whose only segment lies on the test server. A player that
    // went by the contents would ask for it, and the server would count the request.
    const QString list =
        u"#EXTM3U\n#EXT-X-TARGETDURATION:5\n#EXTINF:5,\n%1/a.ts\n#EXT-X-ENDLIST\n"_s.arg(server.address());
    Player player(scratch.write(u"clip.mp4"_s, list.toUtf8()), nullptr);
    player.play();
    EXPECT_TRUE(eventually([&] { return !player.isPlaying(); }));
    EXPECT_EQ(server.requests().size(), 0);
}

} // namespace
} // namespace parvalo
