/*
 * Builds the FFmpeg command lines for a workflow without running them. Each step becomes a video
 * filter, a sound filter, both or neither, in the order of the steps, and the output format puts
 * its own filters and options behind them. `arguments` is for the run that writes the result, and
 * `measuring` sends the sound up to one "Normalise" step through meters. Both share
 * `inputArguments` and `soundFilters`, so that the sound is measured as it will later be
 * converted. The order in the lists matters, because FFmpeg applies options to the file that
 * follows them.
 */
#include "processors/media/Arguments.h"

#include "files/HelperPrograms.h"
#include "model/OpCases.h"
#include "platform/base/Problem.h"
#include "processors/media/Ffmpeg.h"

namespace parvalo::Media {
namespace {

using Ffmpeg::options;

// Also decides which outputs count as sound only: `writesOnlySound` looks them up here, so a new
// entry changes both the codec and the handling of the picture.
constexpr std::pair<Op, QStringView> soundCodecs[] = {
    {Op::mp3, u"libmp3lame"}, {Op::m4a, u"aac"},      {Op::wav, u"pcm_s16le"},
    {Op::flac, u"flac"},      {Op::opus, u"libopus"}, {Op::aiff, u"pcm_s16be"},
};

/// What an output adds to the video filters and to the options.
struct Format {
    QStringList filters;
    QStringList options;
};

QString cropFilter(const QString& text)
{
    const auto ratio = Recipe::ratio(text);
    if (!ratio)
        throw Problem(u"Write the ratio as width:height."_s);
    // The largest area of that ratio that fits: 16:9 on 1000 by 1000 keeps the width, min(1000,
    // 1777), and cuts the height to min(1000, 562.5). The quotes keep the commas from ending the
    // filter.
    return u"crop='min(iw,ih*%1/%2)':'min(ih,iw*%2/%1)'"_s.arg(ratio->width).arg(ratio->height);
}

QString videoFilter(const Step& step)
{
    switch (step.op) {
    case Op::rotateVideo: return u"transpose=1"_s;
    case Op::turnLeftVideo: return u"transpose=2"_s;
    case Op::mirrorVideo: return u"hflip"_s;
    case Op::vertical: return u"vflip"_s;
    case Op::greyVideo: return u"hue=s=0"_s;
    // Never enlarges, and -2 lets the height follow in proportion, as an even number.
    case Op::width: return u"scale='min(%1,iw)':-2"_s.arg(step.number);
    case Op::cropVideo: return cropFilter(step.value);
    // A speed of 200 gives 0.5000*PTS, so each frame comes at half its time; `audioFilter` matches
    // it with atempo=2.00.
    case Op::speed: return u"setpts=%1*PTS"_s.arg(100 / double(step.number), 0, 'f', 4);
    default: return {};
    }
}

QString audioFilter(const Step& step)
{
    // The filter writes nothing of a sound that is loud from its very first sample, as most sound effects are, so one
    // sample of silence goes before it, which it then removes with the rest.
    const QString trimStart = u"adelay=delays=1S:all=1,silenceremove=start_periods=1:start_threshold=-50dB"_s;
    switch (step.op) {
    case Op::speed: return u"atempo=%1"_s.arg(double(step.number) / 100, 0, 'f', 2);
    case Op::volume: return u"volume=%1"_s.arg(double(step.number) / 100, 0, 'f', 2);
    case Op::normalise: return u"loudnorm=I=-16:TP=-1.5:LRA=11"_s;
    case Op::monoAudio: return u"aformat=channel_layouts=mono"_s;
    case Op::reverseAudio: return u"areverse"_s;
    case Op::fadeIn: return u"afade=t=in:d=%1"_s.arg(step.number);
    // Fading in the reversed sound fades out its end, without the length having to be known.
    case Op::fadeOut: return u"areverse,afade=t=in:d=%1,areverse"_s.arg(step.number);
    // Trims the start, reverses, trims what was the end, and turns the sound round again.
    case Op::silence: return u"%1,areverse,%1,areverse"_s.arg(trimStart);
    case Op::denoise: return Ffmpeg::denoiseFilter.toString();
    default: return {};
    }
}

QStringList filters(const Recipe& recipe, QString (*filterOf)(const Step&))
{
    QStringList list;
    for (const Step& step : recipe.pipeline) {
        if (const QString filter = filterOf(step); !filter.isEmpty())
            list.append(filter);
    }
    return list;
}

/// The sound's filters, up to the `upTo`-th "Normalise" step when given, each of those with its measured filter.
QStringList soundFilters(const Recipe& recipe, const QStringList& loudness, std::optional<qsizetype> upTo = {})
{
    QStringList list;
    qsizetype normalised = 0;
    for (const Step& step : recipe.pipeline) {
        QString filter = audioFilter(step);
        if (step.op == Op::normalise) {
            // Without `upTo` this is never equal and the whole chain is built. With `upTo` at 1,
            // the first "Normalise" step gets its measured filter and the chain stops before the
            // second.
            if (normalised == upTo)
                break;
            // Falls back on the plain filter when the list holds no measurement for this step.
            filter = loudness.value(normalised++, filter);
        }
        if (!filter.isEmpty())
            list.append(filter);
    }
    return list;
}

QStringList h264(int quality, QStringView sound)
{
    return options(u"-c:v libx264 -crf %1 -pix_fmt yuv420p -movflags +faststart %2"_s.arg(quality).arg(sound));
}

Format format(const Recipe& recipe, qint64 kilobits)
{
    // Rounds each side up to an even number, 641 to 642, because H.264 in yuv420p stores colour
    // for blocks of two by two pixels.
    const QString evenSides = u"pad=ceil(iw/2)*2:ceil(ih/2)*2"_s;
    // A workflow without an output becomes `Op::copy`, which has no case below and so ends in the
    // Problem.
    const Op output = recipe.output().value_or(Op::copy);
    for (const auto& [op, codec] : soundCodecs) {
        if (op == output)
            return {{}, options(u"-map 0:a:0 -vn -ar 48000 -c:a %1"_s.arg(codec))};
    }
    switch (output) {
    case Op::mp4:
    case Op::mov: return {{evenSides}, h264(20, u"-c:a aac")};
    // Fits the picture into 1280 by 720 with its proportions kept and never enlarges it; the
    // filter itself makes the sides even, so no padding is needed.
    case Op::compress:
        return {{u"scale='min(1280,iw)':'min(720,ih)':force_original_aspect_ratio=decrease:force_divisible_by=2"_s},
                h264(28, u"-c:a aac")};
    case Op::mute: return {{evenSides}, h264(20, u"-an")};
    case Op::gif:
        return {{u"fps=12"_s, u"scale='min(640,iw)':-2"_s}, options(u"-t %1 -an"_s.arg(recipe.number(Op::gif)))};
    case Op::frame: return {{}, options(u"-frames:v 1 -an -update 1")};
    // The encoder's defaults are one thread at its slowest setting, twice as long or more for the same look.
    case Op::webm: return {{}, options(u"-c:v libvpx-vp9 -crf 34 -b:v 0 -row-mt 1 -cpu-used 4 -c:a libopus")};
    case Op::videoCap: return {{evenSides}, cappedVideoOptions(kilobits) + options(u"-c:a aac -b:a 128k")};
    default: throw Problem(u"Choose a media format."_s);
    }
}

QStringList inputArguments(const Recipe& recipe, const Conversion& conversion)
{
    QStringList list;
    // Before the input, -ss seeks in the file instead of decoding and dropping what comes earlier.
    // The time of a single frame takes precedence over the start.
    if (recipe.hasAny({Op::frame, Op::start}))
        list << u"-ss"_s << QString::number(recipe.number(recipe.has(Op::frame) ? Op::frame : Op::start));
    if (recipe.has(Op::duration))
        list << u"-t"_s << QString::number(recipe.number(Op::duration));
    if (!writesOnlySound(recipe))
        list << Ffmpeg::pictureLimit();
    // The options so far apply to this input alone. The subtitles below are a second input that
    // neither -ss nor -t touches, so their times must already fit the cut.
    list << input(conversion.input);
    if (conversion.subtitles) {
        // Without the whitelists, a playlist that is named .srt would have FFmpeg read other files.
        list << options(u"-protocol_whitelist file -format_whitelist srt -i") << *conversion.subtitles
             << options(u"-map 0:v:0 -map 0:a? -map 1:0 -c:s mov_text");
    }
    return list;
}

} // namespace

QStringList arguments(const Recipe& recipe, const Conversion& conversion)
{
    QStringList list =
        Ffmpeg::opening() + inputArguments(recipe, conversion) + options(u"-map_metadata -1 -map_chapters -1");
    QStringList video = filters(recipe, videoFilter);
    QStringList audio =
        conversion.hasSound && filtersSound(recipe) ? soundFilters(recipe, conversion.loudness) : QStringList();
    // The Opus encoder refuses the side-speaker layouts that most surround sound comes in.
    if (conversion.hasSound && recipe.outputIsAny({Op::webm, Op::opus}))
        audio << u"aformat=channel_layouts=7.1|6.1|5.1|5.0|quad|3.0|stereo|mono"_s;

    const Format output = format(recipe, conversion.kilobits);
    // The format's filters come after those of the steps, so the even sides hold for the picture
    // as it is after cropping and scaling.
    video << output.filters;
    list << output.options;
    if (!video.isEmpty())
        list << u"-vf"_s << video.join(u',');
    if (!audio.isEmpty())
        list << u"-af"_s << audio.join(u',');
    // Makes a run that wrote no packets fail instead of leaving an empty file behind as a success.
    return list << options(u"-abort_on empty_output") << conversion.output;
}

QStringList measuring(const Recipe& recipe, const Conversion& conversion, qsizetype normalise,
                      const QStringList& meters)
{
    // Works on a copy without the subtitles, whose options would choose streams for an output that
    // has only sound.
    Conversion sound = conversion;
    sound.subtitles.reset();
    QStringList list = options(u"-v info -hide_banner -nostats -nostdin") + inputArguments(recipe, sound);
    // The same track that `format` picks for sound outputs, so that no other one is measured.
    if (writesOnlySound(recipe))
        list << options(u"-map 0:a:0");
    const QStringList chain = soundFilters(recipe, conversion.loudness, normalise) + meters;
    return list << options(u"-vn -sn -dn -af") << chain.join(u',') << options(u"-progress pipe:1 -f null -");
}

bool filtersSound(const Recipe& recipe)
{
    // Outputs without sound are ruled out first; otherwise a single step with a sound filter is
    // enough.
    return !recipe.outputIsAny({Op::gif, Op::frame, Op::mute}) && !filters(recipe, audioFilter).isEmpty();
}

bool writesOnlySound(const Recipe& recipe)
{
    return std::ranges::any_of(soundCodecs, [&](const auto& codec) { return recipe.output() == codec.first; });
}

// The quality setting rules until the rate limit is reached. The buffer holds one second at that
// rate: for 2000 kilobits, both -maxrate and -bufsize are 2000k.
QStringList cappedVideoOptions(qint64 kilobits)
{
    return options(
        u"-c:v libx264 -crf 23 -maxrate %1k -bufsize %1k -pix_fmt yuv420p -movflags +faststart"_s.arg(kilobits));
}

} // namespace parvalo::Media
