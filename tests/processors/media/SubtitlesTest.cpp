/*
 * Follows captions from text to picture: SubRip is written and parsed, heard words are grouped
 * into cues, and cues from a sidecar file or from speech reach a video as a track or burnt into
 * its frames. The Captions fixture converts a plain grey clip, so that whatever stands out in a
 * frame is a caption. A sidecar must lie beside the clip before the conversion, because it is
 * found by the clip's name.
 */
#include "support/Clips.h"
#include "support/Support.h"

#include "model/OpCases.h"
#include "processors/media/Convert.h"
#include "processors/media/Probe.h"
#include "processors/media/Transcribe.h"

#include <sys/stat.h>

namespace parvalo {
namespace {

using Transcribe::Cue;
using Cues = QList<Cue>;

TEST(SubRip, WritesAndReadsCues)
{
    // A start before 0 is written as 0, and a cue of 0.1 seconds is stretched to half a second.
    // Hours can take three digits: 360000 / 3600 = 100.
    EXPECT_EQ(Transcribe::srt({{-2, 1.2, "A"}, {360000, 360000.1, "B\nC"}}),
              "1\n00:00:00,000 --> 00:00:01,200\nA\n\n2\n100:00:00,000 --> 100:00:00,500\nB\nC\n");
    // Only the first cue survives: the second ends before it starts, the third has no text and the
    // last has no times. Either kind of line end, a dot for the comma and extra words after the
    // times are all accepted.
    EXPECT_EQ(Transcribe::parse("1\r\n00:00:01,000 --> 01:00:02.500 X1:0\r\nHi\r\nthere\r\n\r\n"
                                "01:02,000 --> 00:00:02,000\nTwo parts\n\n00:00:01,000 --> 00:00:02,000\n\nNo times"),
              (Cues{{1, 3602.5, "Hi\nthere"}}));
    EXPECT_EQ(Transcribe::plain({{0, 1, "Hello."}, {1, 2, "Hi"}, {2, 3, "there"}}), "Hello.\nHi there\n");
}

TEST(Transcribe, GroupsWordsUpToALineOrASentence)
{
    const QString twenty(20, u'a');
    // A full stop closes the first cue. The blank word is dropped, so its end at 9 stretches
    // nothing. The next two words make 20 + 1 + 21 = 42 characters, which still fit on a line, but
    // " c" would make 44.
    EXPECT_EQ(
        Transcribe::group(
            {{0, 1, "Good"}, {1, 2, " morning. "}, {2, 9, " "}, {3, 4, twenty}, {4, 5, twenty + "b"}, {5, 6, "c"}}),
        (Cues{{0, 2, "Good morning."}, {3, 5, twenty + " " + twenty + "b"}, {5, 6, "c"}}));
}

TEST(Transcribe, HearsSpeechAtTheRightTimeAfterMinutes)
{
    const Scratch scratch;
    const QString recording = makeSpeech(scratch.file("late.flac"), 250);
    const Cues cues = Transcribe::cues(recording, {.start = 10});
    ASSERT_FALSE(cues.isEmpty());
    EXPECT_EQ(Transcribe::plain(cues), "go forward ten meters\n");
    // Times count from where listening starts, so speech about 250.5 seconds into the recording is
    // heard at 240.5.
    EXPECT_NEAR(cues.first().start, 240.5, 0.2);

    // The first 20 seconds are silent, and the speech after them must not be found.
    EXPECT_EQ(problemOf([&] {
                  Media::convert(workflow(Job::audio, {{Op::duration, 20}, Step(Op::transcribe)}), recording,
                                 scratch.file("text"));
              }),
              "No speech was found in late.flac.");
    EXPECT_EQ(problemOf([&] { Transcribe::cues(recording, {.locale = QLocale(QLocale::French)}); }),
              "This Mac can't transcribe that language.");
    EXPECT_EQ(problemOf([&] { Transcribe::cues(makeClip(scratch.file("mute.mp4"), {.sound = ""})); }),
              "This file has no sound to transcribe.");
}

class Captions : public testing::Test {
protected:
    QString convert(const QList<Step>& steps, const QString& input)
    {
        // Each call writes to the same path, so a test that needs a second video removes the
        // first.
        Media::convert(workflow(Job::video, steps), input, scratch.file("out.mp4"));
        return scratch.file("out.mp4");
    }

    /// The bounds of everything that isn't the plain grey picture.
    static QRect captionAt(const QString& video, double seconds)
    {
        const QImage frame = frameOf(video, seconds);
        // Stays empty when no pixel is more than 40 away from the grey of 128, which is how the
        // tests see that no caption is shown. The margin leaves room for small changes from
        // encoding.
        QRect bounds;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                bounds |= std::abs(qGray(frame.pixel(x, y)) - 128) > 40 ? QRect(x, y, 1, 1) : QRect();
        }
        return bounds;
    }

    // Declared before the clip, whose initialiser already needs the folder.
    const Scratch scratch;
    const QString talk =
        makeClip(scratch.file("Talk.mp4"), {.seconds = 8, .size = {320, 200}, .picture = "color=gray:"});
    // Keeps seconds 2 to 7 and plays them in 2.5. The cue from 1 to 3 loses its first second and
    // shows from 0 to 0.5; the one from 5 to 9 shows from (5 - 2) / 2 = 1.5 to the end.
    const QList<Step> cutAndHurried{{Op::start, 2}, {Op::duration, 5}, {Op::speed, 200}};
    const QByteArray subRip =
        "00:00:00,000 --> 00:00:01,000\nCut away\n\n00:00:01,000 --> 00:00:03,000\nShort\n\n"
        "00:00:05,000 --> 00:00:09,000\nA caption that is much too long to fit on one line of it\n";
};

TEST_F(Captions, TheExactSidecarWinsOverATaggedOne)
{
    EXPECT_EQ(problemOf([&] {
                  convert({Step(Op::subtitles), Step(Op::mp4)}, talk);
              }),
              "Put a .srt file with the same name next to Talk.mp4.");
    const QString tagged = scratch.write("Talk.en.srt");
    EXPECT_EQ(Media::subtitleFile(talk), tagged);
    // Exact but for its case, which doesn't count.
    const QString exact = scratch.write("talk.SRT");
    EXPECT_EQ(Media::subtitleFile(talk), exact);
}

TEST_F(Captions, AnAddedTrackFollowsCutsAndSpeed)
{
    scratch.write("Talk.srt", subRip);
    const QString video = convert(cutAndHurried + QList{Step(Op::subtitles), Step(Op::mp4)}, talk);
    const Cues cues = Transcribe::parse(runProgram("ffmpeg", {"-i", video, "-f", "srt", "-"}).output);
    ASSERT_EQ(cues.size(), 2);
    EXPECT_EQ(cues[0], (Cue{0, 0.5, "Short"}));
    EXPECT_EQ(std::pair(cues[1].start, cues[1].end), std::pair(1.5, 2.5));
}

TEST_F(Captions, ASidecarThatWouldLoseCuesIsRefused)
{
    // This é is a single Latin-1 byte, which can't stand before a line end in UTF-8.
    scratch.write("Talk.srt", "1\n00:00:00,000 --> 00:00:01,000\nCaf\xE9\n");
    EXPECT_EQ(problemOf([&] {
                  convert({Step(Op::subtitles), Step(Op::mp4)}, talk);
              }),
              "“Talk.srt” couldn’t be opened because it isn’t UTF-8 text.");
}

TEST_F(Captions, AnEmptyOrEndlessSidecarIsRefused)
{
    const QString sidecar = scratch.file("Talk.srt");
    const QString refused = "“Talk.srt” holds no subtitles.";
    Files::write(sidecar, "");
    EXPECT_EQ(problemOf([&] { convert({Step(Op::subtitles), Step(Op::mp4)}, talk); }), refused);
    Files::replace(sidecar, "Not SubRip at all\n");
    EXPECT_EQ(problemOf([&] { convert({{Op::start, 1}, Step(Op::subtitles), Step(Op::mp4)}, talk); }), refused);

    // The path must be free, or making the pipe fails. Nobody writes to the pipe, so a plain
    // blocking read of it would never return.
    Files::remove(sidecar);
    ASSERT_EQ(::mkfifo(sidecar.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(problemOf([&] { convert({Step(Op::subtitles), Step(Op::mp4)}, talk); }), refused);
}

TEST_F(Captions, BurntInOnesShowOnTimeAndGrowUpwards)
{
    scratch.write("Talk.srt", subRip);
    const QString video = convert(cutAndHurried + QList{Step(Op::burnSubtitles), Step(Op::mp4)}, talk);
    EXPECT_NEAR(Media::seconds(video), 2.5, 0.15);
    EXPECT_TRUE(Media::hasAudio(video));

    const QRect oneLine = captionAt(video, 0);
    EXPECT_NEAR(oneLine.center().x(), 160, 2);
    EXPECT_NEAR(oneLine.bottom(), 185, 1);
    // On either side of the moments worked out for the fixture's steps, 0.5 and 1.5 seconds.
    EXPECT_FALSE(captionAt(video, 0.47).isEmpty());
    EXPECT_TRUE(captionAt(video, 0.51).isEmpty());
    EXPECT_TRUE(captionAt(video, 1.47).isEmpty());
    const QRect wrapped = captionAt(video, 1.51);
    // The bottom edge stays 15 pixels above that of the picture, so a second line can only add
    // height at the top.
    EXPECT_NEAR(wrapped.bottom(), 185, 1);
    EXPECT_GT(wrapped.height(), oneLine.height() + 12);
}

TEST_F(Captions, TheVideoKeepsItsLengthWhereverTheCuesEnd)
{
    for (const QByteArray end : {"00:00:01,000", "99:00:00,000"}) {
        Files::replace(scratch.file("Talk.srt"), "00:00:00,000 --> " + end + "\nHello\n");
        const QString video = convert({Step(Op::burnSubtitles), Step(Op::mute)}, talk);
        // 8 seconds of 25 frames, whether the cue ends long before the video or long after it.
        EXPECT_EQ(probed(video, "stream=nb_frames"), "200");
        Files::remove(video);
    }
}

TEST_F(Captions, ASilencedVideoIsCaptionedFromItsOwnSpeech)
{
    const QString spoken = makeSpeech(scratch.file("spoken.mp4"), 6);
    const QString video = convert({{Op::start, 2}, {Op::speed, 200}, Step(Op::burnSubtitles), Step(Op::mute)}, spoken);
    EXPECT_FALSE(Media::hasAudio(video));
    // These moments come from 2 + 1.8 * 2 = 5.6 and 2 + 2.6 * 2 = 7.2 seconds of the source,
    // before and during the speech. Muting the result must not keep the speech from being heard.
    EXPECT_TRUE(captionAt(video, 1.8).isEmpty());
    EXPECT_FALSE(captionAt(video, 2.6).isEmpty());
}

} // namespace
} // namespace parvalo
