/*
 * Checks the loudness levels drawn from sound and the small frames drawn from film, on bare
 * samples and on clips made in a scratch folder.
 */
#include "processors/media/Glimpses.h"

#include "support/Clips.h"
#include "support/Pictures.h"

namespace parvalo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Glimpses, LevelsAreThePeaksOfEqualBinsAgainstTheLoudest)
{
    // Five samples for 2 bins give bins of 5 / 2 = 2, and the sample left over gets a third: peaks
    // of 8192, 32768 and 16384, each over 32768.
    EXPECT_THAT(Media::levels({100, -8192, 5, -32768, 16384}, 2), ElementsAre(0.25f, 1.0f, 0.5f));
    EXPECT_THAT(Media::levels({10, -20}, 160), ElementsAre(0.5f, 1.0f));
    // Bins of 1000 / 160 = 6 make 166 full ones and one of 4. Silence has a peak of 0, which must
    // not become a divisor.
    EXPECT_THAT(Media::levels(QList<qint16>(1000), 160), testing::AllOf(SizeIs(167), Each(0.0f)));
}

TEST(Glimpses, PeaksFollowTheSoundAndAreEmptyWithoutAny)
{
    const Scratch scratch;
    const QList<float> peaks = Media::peaks(makeSpeech(scratch.file(u"late.wav"_s), 3), 160);
    ASSERT_GE(peaks.size(), 160);
    EXPECT_THAT(peaks.first(40), Each(0.0f));
    EXPECT_EQ(std::ranges::max(peaks), 1);
    EXPECT_THAT(Media::peaks(makeClip(scratch.file(u"mute.mp4"_s), {.sound = {}}), 160), IsEmpty());
    EXPECT_THAT(Media::peaks(scratch.write(u"text.mp3"_s, "not sound"), 160), IsEmpty());
}

TEST(Glimpses, AFilmStripHasSmallFramesAndLeavesOutThoseThatFail)
{
    const Scratch scratch;
    const QString clip = makeClip(scratch.file(u"wide.mp4"_s), {.size = {640, 480}});
    const QList<QImage> frames = Media::filmStrip(clip, 2, 3);
    ASSERT_THAT(frames, SizeIs(3));
    EXPECT_EQ(frames[0].size(), QSize(120, 90));
    EXPECT_NE(frames[0], frames[2]);
    // Asks for frames at 0 and 6 / 2 = 3 seconds, and only one comes back.
    EXPECT_THAT(Media::filmStrip(clip, 6, 2), SizeIs(1));
}

TEST(Glimpses, AFilmStripShowsTheKeyFrameAtOrBeforeEachTime)
{
    const Scratch scratch;
    const QString clip = makeClip(scratch.file(u"keyed.mp4"_s), {.seconds = 4, .sound = {}, .options = {"-g", "25"}});
    const QList<QImage> frames = Media::filmStrip(clip, 4, 4);
    ASSERT_THAT(frames, SizeIs(4));
    for (int second = 0; second < 4; ++second)
        EXPECT_EQ(frames[second], Media::frame(clip, second, {160, 90})) << second;
    // The picture moves within a second, so a still clip can't explain the matches above.
    EXPECT_NE(frames[0], Media::frame(clip, 0.5, {160, 90}));
}

} // namespace
} // namespace parvalo
