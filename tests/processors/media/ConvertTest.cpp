/*
 * Tests media work at two levels. Command lines, bit rates, codec names and the guard against
 * changing files are checked by calling the functions directly. The MediaRun fixture runs whole
 * workflows on small generated clips in a scratch folder, and the results are measured by probing
 * their streams, length, size or loudness. Refusals are compared by the message a user would see,
 * and several tests then check that the output folder is still empty.
 */
#include "support/Clips.h"
#include "support/Support.h"

#include "engine/Engine.h"
#include "files/HelperPrograms.h"
#include "model/OpCases.h"
#include "processors/media/Arguments.h"
#include "processors/media/Ffmpeg.h"
#include "processors/media/Glimpses.h"
#include "processors/media/Join.h"
#include "processors/media/Probe.h"
#include "processors/media/Timing.h"
#include "processors/media/Unchanged.h"

#include <QDir>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace parvalo {
namespace {

using namespace std::chrono_literals;

TEST(MediaArguments, FollowTheStepsInEveryLocale)
{
    // The layouts handed to the Opus encoder. Sound in another layout, such as 5.1(side), is
    // converted to a listed one by this filter instead of making the encoder fail.
    const QString opus = "aformat=channel_layouts=7.1|6.1|5.1|5.0|quad|3.0|stereo|mono";
    // H.264 with yuv420p needs even sides, so odd ones are rounded up: 161 becomes ceil(80.5) * 2
    // = 162.
    const QString evenSides = "pad=ceil(iw/2)*2:ceil(ih/2)*2";
    // Puts one silent sample in front, since the capital S counts samples, and then removes what
    // is quieter than -50 dB from the start. The filter cuts at the front, so the expected command
    // below repeats it between two reversals to trim the end as well.
    const QString trimStart = "adelay=delays=1S:all=1,silenceremove=start_periods=1:start_threshold=-50dB";
    // Each case holds the steps, the options before the input and those after it. Filters keep the
    // order of the steps. A speed of 150 gives timestamps times 1 / 1.5 = 0.6667 and a tempo of
    // 1.50. A fade out is a fade in on the reversed sound, which needs no known length.
    const std::tuple<QList<Step>, QString, QString> cases[] = {
        {{{Op::start, 5}, Step(Op::rotateVideo), {Op::speed, 150}, Step(Op::compress)},
         "-ss 5 -max_pixels 80000000 ",
         "-c:v libx264 -crf 28 -pix_fmt yuv420p -movflags +faststart -c:a aac -vf transpose=1,setpts=0.6667*PTS,"
         "scale='min(1280,iw)':'min(720,ih)':force_original_aspect_ratio=decrease:force_divisible_by=2 -af atempo=1.50"},
        {{{Op::cropVideo, "4 : 3"}, {Op::speed, 50}, {Op::gif, 4}},
         "-max_pixels 80000000 ",
         "-t 4 -an -vf crop='min(iw,ih*4/3)':'min(ih,iw*3/4)',setpts=2.0000*PTS,fps=12,scale='min(640,iw)':-2"},
        {{{Op::duration, 1500}, {Op::fadeOut, 3}, {Op::volume, 50}, Step(Op::opus)},
         "-t 1500 ",
         "-map 0:a:0 -vn -ar 48000 -c:a libopus -af areverse,afade=t=in:d=3,areverse,volume=0.50," + opus},
        {{{Op::frame, 12}}, "-ss 12 -max_pixels 80000000 ", "-frames:v 1 -an -update 1"},
        {{{Op::width, 640}, Step(Op::normalise), Step(Op::mute)},
         "-max_pixels 80000000 ",
         "-c:v libx264 -crf 20 -pix_fmt yuv420p -movflags +faststart -an -vf scale='min(640,iw)':-2," + evenSides},
        {{Step(Op::greyVideo), {Op::videoCap, 10}},
         "-max_pixels 80000000 ",
         "-c:v libx264 -crf 23 -maxrate 1155k -bufsize 1155k -pix_fmt yuv420p -movflags +faststart -c:a aac -b:a 128k "
         "-vf hue=s=0,"
             + evenSides},
        {{Step(Op::silence), {Op::fadeIn, 2}, Step(Op::monoAudio), Step(Op::denoise), Step(Op::wav)},
         "",
         "-map 0:a:0 -vn -ar 48000 -c:a pcm_s16le -af " + trimStart + ",areverse," + trimStart
             + ",areverse,afade=t=in:d=2,aformat=channel_layouts=mono,highpass=f=80,afftdn=nf=-25"},
    };
    // German writes a decimal comma, and FFmpeg would read "0,6667" as two arguments of a filter
    // chain. The numbers must keep their point whatever the locale.
    QLocale::setDefault(QLocale::German);
    for (const auto& [steps, before, after] : cases) {
        // The bit rate is passed in every case but may show up only where the steps ask for a size
        // cap.
        EXPECT_EQ(
            Media::arguments(workflow(Job::video, steps), {.input = "/in.mp4", .output = "/out", .kilobits = 1155})
                .join(' '),
            "-v error -nostdin -n " + before + Media::input("/in.mp4").join(' ') + " -map_metadata -1 -map_chapters -1 "
                + after + " -abort_on empty_output /out");
    }
    // EXPECT_EQ lets the loop go on after a mismatch, so the default locale is put back for later
    // tests even then.
    QLocale::setDefault(QLocale::c());
}

TEST(MediaBitrate, RefusesARateThatWouldBeTooLow)
{
    // 10 MB are 80,000 kilobits, or 1333 a second over a minute. Taking off 128 for the sound
    // leaves 1205, and the result stays 50 below that as room for the container.
    EXPECT_EQ(Media::bitrate(10, 60), 1155);
    EXPECT_EQ(Media::bitrate(5, 138), 151);
    // A huge allowance over one second is held to a total of 2,000,000, from which the sound's
    // share is still taken.
    EXPECT_EQ(Media::bitrate(100'000, 1), 2'000'000 - 128);
    // Half a second more than the accepted 138 tips the rate below what is allowed, so these two
    // cases fix the limit from both sides.
    EXPECT_EQ(problemOf([] { Media::bitrate(5, 138.5); }),
              "5 MB is too small for a video this long. Trim it or choose a larger size.");
    EXPECT_EQ(problemOf([] { Media::bitrate(5, 0); }), "Can’t read how long this video is.");
}

TEST(MediaDetails, NameCodecsByTheirCodeInAnyCase)
{
    // Case, padding spaces and a leading dot don't matter for known codes. An unknown code comes
    // back exactly as given, with its trailing space.
    const std::pair<QString, QString> cases[] = {
        {"AVC1", "H.264"}, {"hev1", "HEVC (H.265)"}, {"aac ", "AAC"}, {".mp3", "MP3"}, {"c608", "CEA-608 captions"},
        {"mp4a", "mp4a"},  {"sowt", "sowt"},         {"raw ", "raw"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(Media::codecName(code), name) << code;
}

TEST(MediaJoin, CountsTheFilesBeforeOpeningAny)
{
    // None of these files exist. If joining opened a file before counting them, the message would
    // be about that file instead of the limit.
    const auto missing = [](qsizetype count) {
        QStringList files;
        for (qsizetype index = 0; index < count; ++index)
            files.append(u"/no/such/%1.mp4"_s.arg(index));
        return files;
    };
    const std::tuple<void (*)(const QStringList&, const QString&), qsizetype, QString> cases[] = {
        {Media::joinVideos, 33, "Join up to 32 videos at once."},
        {Media::joinTracks, 65, "Join up to 64 tracks at once."},
    };
    for (const auto& [join, count, message] : cases)
        EXPECT_EQ(problemOf([&] { join(missing(count), "/no/such/out"); }), message) << count;
}

TEST(MediaSource, ChangingWhileItIsReadFailsTheWork)
{
    const Scratch scratch;
    const QString clip = scratch.write("clip.mp4", QByteArray(1000, 'x'));
    const QString other = scratch.write("other.mp4", "y");
    const QString changed = "“clip.mp4” changed while it was being read.";
    const QString refused = "ffmpeg could not process this selection. Check file format and track availability.";
    // Each call takes another 100 bytes off the same clip. The cases can share it because each run
    // compares the file with its state at the start of that run, not with the first size.
    const auto shorten = [&] { QFile::resize(clip, Files::size(clip) - 100); };
    const auto fail = [&] { throw Problem(refused); };
    // A change outranks the failure it may have caused, so shortening and failing reports the
    // change. A failure without a change keeps its own message, and a new modification time counts
    // even when the size is the same.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] {}, "(no problem)"},
        {fail, refused},
        {shorten, changed},
        {[&] { shorten(), fail(); }, changed},
        {[&] { std::filesystem::last_write_time(clip.toStdString(), {}); }, changed},
    };
    for (const auto& [work, message] : cases)
        EXPECT_EQ(problemOf([&] { Media::whileUnchanged({other, clip}, work); }), message);
    // Cancelling passes through as it is, even when the file has changed, so that it isn't
    // reported as a problem.
    EXPECT_THROW(Media::whileUnchanged({clip}, [&] { shorten(), throw Cancelled(); }), Cancelled);
}

TEST(MediaFfmpeg, SaysThatADiskIsFullWhetherItFailsOrNot)
{
    const QString fails = "-f lavfi -i testsrc2=size=160x120 -t 1 -f mp4";
    const QString endsWell = "-f lavfi -i sine -t 1 -f wav"; // It only fails to write the end of the file.
    for (const QString& options : {fails, endsWell}) {
        // Every write to /dev/full fails for lack of space. The -y is needed because that path
        // already exists, and FFmpeg would otherwise refuse to overwrite it.
        const QStringList arguments = Ffmpeg::options("-v error -nostdin -y " + options) << "/dev/full";
        EXPECT_EQ(problemOf([&] { Ffmpeg::run(arguments); }), "“full” couldn’t be saved. No space left on device.");
    }
}

class MediaRun : public testing::Test {
protected:
    /// The one result.
    QString run(const QList<Step>& steps, const QStringList& files, Job job = Job::video)
    {
        // Lists the folder returned by this run, not out itself, since a test may call this many
        // times with the same output folder. The list must not be empty.
        return Files::list(Engine::run(workflow(job, steps), files, out)).first();
    }

    // Makes a clip as a phone held upright stores it: frames of 320 by 180 with a note to turn
    // them by 90 degrees. Copying the streams leaves the pixels alone, so a correct result
    // measures 180 by 320.
    QString sideways(const QString& name)
    {
        const QString upright = makeClip(scratch.file("stored-" + name), {.size = {320, 180}});
        runProgram("ffmpeg", {"-i", upright, "-c", "copy", "-metadata:s:v", "rotate=90", scratch.file(name)});
        return scratch.file(name);
    }

    // Must stay declared before out, which is initialised from it; members are set up in the order
    // of their declaration.
    const Scratch scratch;
    const QString out = scratch.folder("out");
};

TEST_F(MediaRun, AFullDiskAtTheLastWriteIsAFailure)
{
    // The result fits FFmpeg's buffer, so it reaches the file only at the end.
    const QString clip = makeClip(scratch.file("clip.mp4"));
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Lowers the soft limit and keeps the hard one, since a process without privileges can't raise
    // a hard limit again. Programs started from here inherit the limit of 4096 bytes.
    const rlimit small{4096, original.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends a process by default. Ignored, it turns into
    // a failed write that can be reported. It is set before the limit and restored after it, so
    // the limit is never in force with the default action.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const QString problem = problemOf([&] { run({Step(Op::mp3)}, {clip}); });
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(problem, "clip.mp4 — “clip.mp3” couldn’t be saved. The disk may be full.");
    // The part that was written before the limit must not be left behind as if it were a result.
    EXPECT_TRUE(Files::list(out).isEmpty());
}

TEST_F(MediaRun, TurnedOddAndSilentVideosComeOutRight)
{
    // The sides are odd, there is no sound, and the name contains "%d", which FFmpeg takes for a
    // frame number in the name of an image output.
    const QString odd = makeClip(scratch.file("odd 100%d.mkv"), {.size = {161, 91}, .sound = ""});
    // Changing the volume of a video without sound is no error. The encoded video gains a row and
    // a column, while the single frame below keeps its odd size.
    EXPECT_EQ(probed(run({{Op::volume, 50}, Step(Op::mp4)}, {odd}), "stream=codec_name,width,height"), "h264,162,92");
    EXPECT_EQ(QImage(run({{Op::frame, 1}}, {odd})).size(), QSize(161, 91));
    EXPECT_EQ(probed(run({Step(Op::webm)}, {odd}), "stream=codec_name"), "vp9");
    EXPECT_EQ(probed(run({Step(Op::mute)}, {sideways("phone.mov")}), "stream=width,height"), "180,320");
    EXPECT_EQ(problemOf([&] { run({Step(Op::mp3)}, {odd}); }),
              "odd 100%d.mkv — This video has no sound track to extract.");
}

TEST_F(MediaRun, FramesLargerThanAnImageWorkflowTakesAreRefusedBeforeDecoding)
{
    // Just over 80 megapixels, in a quarter of a megabyte.
    const QString huge = scratch.file("huge.mp4");
    // 8960 by 8960 is 80,281,600 pixels. A single plain black frame keeps the file small and quick
    // to make.
    ASSERT_EQ(
        runProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=black:size=8960x8960:rate=1", "-frames:v", "1",
                              "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "gray", huge})
            .status,
        0);
    const QString clip = makeClip(scratch.file("clip.mp4"));
    const QString refused = " — This video is too large: its frames have more than 80 megapixels.";
    // A problem with one file is prefixed with its name. Joining works on all files together, so
    // its message starts with the stage instead, even though just the second clip is too large.
    const std::tuple<QList<Step>, QStringList, QString> cases[] = {
        {{Step(Op::frame)}, {huge}, "huge.mp4" + refused},
        {{Step(Op::compress)}, {huge}, "huge.mp4" + refused},
        {{{Op::gif, 4}}, {huge}, "huge.mp4" + refused},
        {{Step(Op::joinVideo)}, {clip, huge}, "Finalising" + refused},
    };
    for (const auto& [steps, files, message] : cases)
        EXPECT_EQ(problemOf([&] { run(steps, files); }), message) << message;
    // A preview of such a video gives a null picture rather than a message.
    EXPECT_TRUE(Media::frame(huge, 0, {160, 90}).isNull());
    EXPECT_TRUE(Files::list(out).isEmpty());
}

TEST_F(MediaRun, SurroundSoundConvertsToOpus)
{
    const QString film =
        makeClip(scratch.file("film.mkv"), {.seconds = 1, .sound = "5.1(side)", .options = {"-c:a", "ac3"}});
    // Six channels show that the surround sound was kept and not mixed down to stereo to suit the
    // encoder.
    EXPECT_EQ(probed(run({Step(Op::webm)}, {film}), "stream=codec_name,channels"), "vp9 opus,6");
}

TEST_F(MediaRun, CuttingPastTheEndFails)
{
    const QString tone = makeClip(scratch.file("tone.wav"), {.size = {}});
    // One of the tone's two seconds is left after the start, and half speed stretches it back to
    // two.
    EXPECT_NEAR(Media::seconds(run({{Op::start, 1}, {Op::speed, 50}, Step(Op::flac)}, {tone}, Job::audio)), 2, 0.1);
    EXPECT_EQ(problemOf([&] {
                  run({{Op::start, 9}, Step(Op::flac)}, {tone}, Job::audio);
              }),
              "tone.wav — No output. Check your timestamps.");
    // Some containers get a header even when no sound follows. Each format must fail here instead
    // of leaving a file that holds nothing.
    for (const Op output : {Op::mp3, Op::m4a, Op::wav, Op::opus, Op::aiff})
        EXPECT_THROW(run({{Op::start, 9}, Step(output)}, {tone}, Job::audio), Problem) << output.rawValue();
}

TEST_F(MediaRun, TheSizeCapHoldsWhenSlowedAndCaptioned)
{
    // Random noise hardly compresses, so the cap decides the size, not the content.
    const QString noise = makeClip(
        scratch.file("noise.mp4"),
        {.seconds = 3, .size = {320, 240}, .options = {"-vf", "noise=alls=100:allf=t", "-preset", "ultrafast"}});
    // The captions are not passed to the run; they are found by having the video's name.
    scratch.write("noise.srt", "1\n00:00:00,000 --> 00:00:02,000\nHello\n");
    // At half speed the clip lasts 6 seconds, not 3. A rate worked out from the original length
    // would be twice too high and overshoot the megabyte. The lower bound shows that the allowance
    // is used and not just undercut.
    const qint64 size = Files::size(run({{Op::speed, 50}, Step(Op::burnSubtitles), {Op::videoCap, 1}}, {noise}));
    EXPECT_LE(size, 1'000'000);
    EXPECT_GT(size, 500'000);
}

TEST_F(MediaRun, JoinsMixedClipsInTheFirstOnesFrame)
{
    const QString phone = sideways("phone.mov");
    const QString mono = makeClip(scratch.file("mono.avi"), {.seconds = 1, .sound = "mono"});
    const QString silent = makeClip(scratch.file("silent.mkv"), {.seconds = 1, .size = {161, 91}, .sound = ""});

    const QString joined = run({Step(Op::joinVideo)}, {phone, mono});
    EXPECT_EQ(Path::name(joined), "Joined.mp4");
    EXPECT_EQ(probed(joined, "stream=width,height,channels"), "180,320 2");
    EXPECT_NEAR(Media::seconds(joined), 3, 0.2);
    // The silent clip's place is silence, wherever it stands.
    for (const QStringList& clips : {QStringList{silent, phone}, QStringList{phone, mono, silent}}) {
        const QString withSilence = run({Step(Op::joinVideo)}, clips);
        EXPECT_EQ(probed(withSilence, "stream=codec_type,channels"), "video audio,2") << clips.first();
        // The second stream is the sound. It must last as long as the whole file, or the sound of
        // later clips would slip against their pictures.
        EXPECT_NEAR(probed(withSilence, "stream=duration").section(' ', 1).toDouble(), Media::seconds(withSilence),
                    0.1);
    }
    // With no sound in any clip, no silent track is made up.
    EXPECT_EQ(probed(run({Step(Op::joinVideo)}, {silent, silent}), "stream=codec_type"), "video");
    EXPECT_EQ(problemOf([&] { run({Step(Op::joinVideo)}, {phone}); }),
              "Finalising — Choose at least two videos to join.");

    const QString tone = makeClip(scratch.file("tone.flac"), {.size = {}});
    // Two tones of two seconds give exactly four, so no gap or padding enters at the seam.
    EXPECT_EQ(probed(run({Step(Op::joinAudio)}, {tone, tone}, Job::audio), "stream=sample_rate,duration"),
              "48000,4.000000");
}

/// The integrated loudness in LUFS and the true peak in dBTP, as FFmpeg's meter reads them.
std::pair<double, double> loudness(const QString& file)
{
    const QByteArray report =
        runProgram("ffmpeg", {"-nostdin", "-i", file, "-af", "ebur128=peak=true", "-f", "null", "-"}).errors;
    // The meter also prints running values under the same labels, so the search starts at the last
    // summary. simplified() turns its line breaks and indents into single spaces, which lets the
    // number be taken as the word after the label: "I: -16.0 LUFS" gives -16.0.
    const QByteArray summary = report.mid(report.lastIndexOf("Summary:")).simplified();
    const auto after = [&](const QByteArray& key) {
        return summary.mid(summary.indexOf(key) + key.size()).split(' ')[0];
    };
    return {after("I: ").toDouble(), after("Peak: ").toDouble()};
}

TEST_F(MediaRun, NormalisingBringsShortAndLongClipsToTheTarget)
{
    const std::tuple<QString, QString, double> cases[] = {
        // A kick drum: a falling tone, loud at once and gone in a second, which one pass of the filter left at -45.
        {"kick.wav", "0.95*sin(2*PI*(50+150*exp(-t*30))*t)*exp(-t*4)", 1.2},
        // Soft and short, as a spoken word: a plain gain reaches the target.
        {"word.flac", "0.05*sin(2*PI*300*t)*sin(PI*t/1.4)", 1.4},
        {"swell.wav", "0.3*sin(2*PI*220*t)*(1+0.9*sin(2*PI*0.5*t))", 8},
        {"drum loop.wav", "0.95*sin(2*PI*(50+150*exp(-mod(t,0.5)*30))*t)*exp(-mod(t,0.5)*4)", 5},
    };
    for (const auto& [name, expression, seconds] : cases) {
        // The result is saved as WAV so that no lossy encoder shifts the peak before it is
        // measured.
        const auto [integrated, peak] = loudness(run({Step(Op::normalise), Step(Op::wav)},
                                                     {makeSound(scratch.file(name), expression, seconds)}, Job::audio));
        EXPECT_NEAR(integrated, -16, 1) << name;
        EXPECT_LE(peak, -1.5) << name;
    }
    // An amplitude of 0.0001 is 80 dB below full scale. Lifting that to the target would blow
    // faint noise up to full loudness, so it has to stay quiet.
    const QString quiet = makeSound(scratch.file("quiet.wav"), "0.0001*sin(2*PI*300*t)", 1);
    EXPECT_LT(loudness(run({Step(Op::normalise), Step(Op::wav)}, {quiet}, Job::audio)).first, -60);
}

TEST_F(MediaRun, TrimmingSilenceKeepsSoundsThatStartLoud)
{
    // As a sampled sound effect: 11,025 Hz, 8 bits, at full level from its first sample.
    const QStringList effect{"-c:a", "pcm_u8"};
    // The last number is the length to keep of two seconds. A cosine starts at its peak, so those
    // sounds have no soft beginning. Silence goes from both ends but not from the sound between,
    // and a clip that is below the threshold throughout keeps its full length instead of becoming
    // empty.
    const std::tuple<QString, QString, int, double> cases[] = {
        {"boom.wav", "if(lt(t,1),0.9*cos(2*PI*440*t),0)", 11025, 1},
        {"house.ogg", "if(lt(t,1.5),0.5*cos(2*PI*110*t),0)", 11025, 1.5},
        {"tail.wav", "if(gt(t,0.5),0.9*cos(2*PI*440*t),0)", 11025, 1.5},
        {"middle.wav", "if(between(t,0.5,1.5),0.5*sin(2*PI*440*t),0)", 48000, 1},
        {"steady.wav", "0.5*cos(2*PI*440*t)", 11025, 2},
        {"silent.wav", "0", 11025, 2},
        {"hush.ogg", "0.0001*sin(2*PI*440*t)", 11025, 2},
    };
    for (const auto& [name, expression, rate, kept] : cases) {
        const QString sound =
            makeSound(scratch.file(name), expression, 2, rate, name.endsWith(".wav") ? effect : QStringList());
        EXPECT_NEAR(Media::seconds(run({Step(Op::silence), Step(Op::wav)}, {sound}, Job::audio)), kept, 0.05) << name;
    }
}

TEST_F(MediaRun, APlaylistDressedAsMediaOpensNothingElse)
{
    const QString clip = makeClip(scratch.file("clip.mp4"));
    scratch.write("private.srt", "1\n00:00:00,000 --> 00:00:01,000\nSecret\n");
    // Has the clip's name, so the subtitle step picks it up, but it is a list that points to
    // another file. Neither its text nor that of the private file may end up in a result.
    scratch.write("clip.srt", "ffconcat version 1.0\nfile private.srt\n");
    // The clip it lists is valid, so the refusal must come from what the file itself is, not from
    // a failure to open the clip.
    const QString playlist = scratch.write("list.mp4", "ffconcat version 1.0\nfile clip.mp4\n");
    const QString refused = " — ffmpeg could not process this selection. Check file format and track availability.";

    EXPECT_EQ(problemOf([&] { run({Step(Op::mp4)}, {playlist}); }),
              "list.mp4 — “list.mp4” isn’t a media file that can be read.");
    EXPECT_EQ(problemOf([&] { run({Step(Op::subtitles), Step(Op::mp4)}, {clip}); }), "clip.mp4" + refused);
    EXPECT_EQ(problemOf([&] { run({Step(Op::mediaInfo)}, {playlist}); }),
              "list.mp4 — “list.mp4” isn’t a media file that can be read.");
}

TEST_F(MediaRun, FilesThatLieAboutWhatTheyHoldAreRefused)
{
    // The _ba literal keeps the zero bytes within it, while a QByteArray built from a plain
    // literal ends at the first one. That is why the part added below states its length of 4.
    QByteArray oneHertz = "RIFF\x24\x0D\x03\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x01\0\0\0\x02\0\0\0\x02\0\x10\0data"_ba;
    oneHertz += QByteArray("\0\x0D\x03\0", 4) + QByteArray(200'000, '\0');
    QByteArray noise(65'536, '\0');
    // Looks random but is the same in every run: byte 1 is 7919 % 251 = 138, and the pattern
    // repeats after 251 bytes.
    for (qsizetype index = 0; index < noise.size(); ++index)
        noise[index] = char(index * 7919 % 251);
    const auto cut = [&](const QString& name) {
        // With faststart the MP4's index comes before the data, so the cut file still opens and
        // claims its 20 seconds, though about 6 are there. The expected message allows any single
        // digit, as bytes aren't spread evenly over time.
        const QByteArray whole = Files::read(
            makeClip(scratch.file("whole-" + name), {.seconds = 20, .options = {"-movflags", "+faststart"}}));
        return scratch.write(name, whole.first(whole.size() * 3 / 10));
    };
    const std::pair<QString, std::string> cases[] = {
        {scratch.write("empty.mp4", ""), "empty.mp4 — “empty.mp4” isn’t a media file that can be read."},
        {scratch.write("noise.mp4", noise), "noise.mp4 — “noise.mp4” isn’t a media file that can be read."},
        {scratch.write("slow.wav", oneHertz),
         "slow.wav — “slow.wav” says its sound has a sample rate of 1 Hz, which no recording has. The file is damaged."},
        {cut("cut.mp4"), "cut.mp4 — “cut.mp4” is cut short: only 0:0[0-9] of its 0:20 is there."},
        {cut("cut.mkv"), "cut.mkv — “cut.mkv” is cut short: only 0:0[0-9] of its 0:20 is there."},
    };
    for (const auto& [file, message] : cases) {
        // Showing details must refuse a damaged file just as converting does, instead of
        // describing what its header claims.
        for (const Op output : {Op::mp4, Op::mediaInfo})
            EXPECT_THAT(problemOf([&] { run({Step(output)}, {file}); }).toStdString(), testing::MatchesRegex(message));
    }
    EXPECT_TRUE(Files::list(out).isEmpty());
}

TEST_F(MediaRun, DetailsDescribeEachTrack)
{
    // The pattern must match the whole text, so an extra or missing line fails too. Sizes and
    // rates that depend on the encoder are left open, while the picture's size is the turned one.
    EXPECT_THAT(Files::read(run({Step(Op::mediaInfo)}, {sideways("phone.mov")})).toStdString(),
                testing::MatchesRegex("File: phone.mov\nSize: [0-9]+ KB\nContainer: MOV\nLength: 0:02\n"
                                      "Video: H.264, 180 × 320, 25 fps, 0.[0-9] Mbps\n"
                                      "Audio: AAC, 44.1 kHz, stereo, [0-9]+ kbps\n"));
}

TEST_F(MediaRun, DetailsNameCodecsRatesAndLayoutsOfEveryContainer)
{
    const QString srt = scratch.write("cue.srt", "1\n00:00:00,000 --> 00:00:01,000\nHi\n");
    const std::tuple<QString, Clip, std::string> cases[] = {
        {"film.mkv",
         {.seconds = 1, .size = {320, 240}, .sound = "5.1(side)", .options = {"-r", "24000/1001", "-c:a", "ac3"}},
         "Video: H.264, 320 × 240, 23.98 fps, [0-9]+.[0-9] Mbps\nAudio: Dolby Digital, 44.1 kHz, 6 channels, [0-9]+ kbps"},
        {"tone.flac", {.size = {}}, "Audio: FLAC, 44.1 kHz, stereo, [0-9]+ kbps"},
        {"voice.opus", {.size = {}, .sound = "mono"}, "Audio: Opus, 48 kHz, mono, [0-9]+ kbps"},
        {"phone.wav", {.size = {}, .sound = "mono", .options = {"-ar", "8000"}}, "Audio: PCM, 8 kHz, mono, 128 kbps"},
        {"talk.mov",
         {.sound = "", .options = {"-i", srt, "-t", "1", "-c:s", "mov_text"}},
         "Video: H.264, 160 × 120, 25 fps, [0-9]+.[0-9] Mbps\nSubtitles: Timed text"},
    };
    for (const auto& [name, clip, streams] : cases) {
        const QString details = Media::details(makeClip(scratch.file(name), clip));
        // Skips the lines for file, size and container and compares from the length on. In the
        // cases, 24000/1001 is shown rounded as 23.98, and 8000 samples of 16 bits make 128 kbps.
        EXPECT_THAT(details.section('\n', 3).toStdString(), testing::MatchesRegex("Length: 0:0[12]\n" + streams + "\n"))
            << name;
    }
}

TEST_F(MediaRun, CancellingLeavesNothing)
{
    const QString clip = makeClip(scratch.file("clip.mp4"));
    QList<Step> endless;
    // Twenty halvings of the speed make the clip 2^20, about a million, times longer. Two seconds
    // become some 24 days, so the work can't end before it is cancelled.
    for (int step = 0; step < 20; ++step)
        endless.append({Op::speed, 50});
    endless.append({Step(Op::burnSubtitles), Step(Op::mp4)});
    // Taken after the clip is made and before the run, so that any difference afterwards comes
    // from what the run left behind.
    const QStringList temporary = Files::list(QDir::tempPath());

    EXPECT_TRUE(stopsWhenCancelled([&] { run(endless, {clip}); }, 800ms));
    EXPECT_EQ(contentsOf(out), QStringList());
    EXPECT_EQ(Files::list(QDir::tempPath()), temporary);
}

} // namespace
} // namespace parvalo
