/*
 * Makes clips, speech and tones by running ffmpeg, and reads media back through ffprobe or as
 * single frames. The makers build an argument list, pass it to ffmpeg() and return the path they
 * were given; a failed run throws there, so a returned path means that ffmpeg succeeded.
 */
#include "support/Clips.h"

#include "support/Support.h"

namespace parvalo {
namespace {

QByteArray ffmpeg(const QStringList& arguments)
{
    // With messages limited to errors, what is thrown below holds just the reason for the failure.
    // -nostdin keeps ffmpeg from waiting for keyboard input.
    const ProgramResult result = runProgram("ffmpeg", QStringList{"-v", "error", "-nostdin"} + arguments);
    if (result.status != 0)
        throw Problem(QString::fromUtf8(result.errors));
    return result.output;
}

QStringList source(const QString& graph)
{
    return {"-f", "lavfi", "-i", graph};
}

} // namespace

QString makeClip(const QString& path, const Clip& clip)
{
    QStringList arguments;
    // An empty size leaves out the picture and an empty sound the audio track. At least one must
    // be set, or ffmpeg has no input.
    if (!clip.size.isEmpty()) {
        const QString size = u"%1x%2"_s.arg(clip.size.width()).arg(clip.size.height());
        arguments << source(u"%1size=%2:rate=25,format=yuv444p,scale=%2"_s.arg(clip.picture, size));
    }
    if (!clip.sound.isEmpty())
        arguments << source("sine=frequency=440:sample_rate=44100,aformat=channel_layouts=" + clip.sound);
    // ffmpeg applies options to the file named after them, so the length and the clip's own
    // options must stand between the inputs and the path.
    ffmpeg(arguments << "-t" << QString::number(clip.seconds) << clip.options << path);
    return path;
}

QString makeSpeech(const QString& path, double delay)
{
    const QString recording = "/usr/share/pocketsphinx/test/data/goforward.raw";
    // Raw samples carry no header, so format and rate must be stated before the input.
    QStringList arguments{"-f", "s16le", "-ar", "16000", "-i", recording};
    // The gray picture outlasts the delay by 3 seconds: a delay of 2 gives 5 seconds of video, and
    // adelay below gets 2000 milliseconds.
    if (path.endsWith(".mp4"))
        arguments << source(u"color=gray:size=320x240:rate=10:duration=%1"_s.arg(delay + 3));
    ffmpeg(arguments << "-af" << u"adelay=%1"_s.arg(qint64(delay * 1000)) << path);
    return path;
}

QString makeSound(const QString& path, const QString& expression, double seconds, int rate, const QStringList& options)
{
    // A comma separates filters in a graph, so mod(t,1) has to be passed as mod(t\,1).
    const QString escaped = QString(expression).replace(u',', u"\\,"_s);
    ffmpeg(source(u"aevalsrc=%1:d=%2:s=%3"_s.arg(escaped).arg(seconds).arg(rate)) << options << path);
    return path;
}

QString probed(const QString& file, const QString& entries)
{
    return runProgram("ffprobe", {"-v", "error", "-show_entries", entries, "-of", "csv=p=0", file}).output.simplified();
}

QImage frameOf(const QString& video, double seconds)
{
    // The position stands before the input, so ffmpeg seeks there first and then writes one PNG to
    // standard output. Output that holds no image gives a null QImage.
    return QImage::fromData(ffmpeg(
        {"-ss", QString::number(seconds), "-i", video, "-frames:v", "1", "-c:v", "png", "-f", "image2pipe", "-"}));
}

} // namespace parvalo
