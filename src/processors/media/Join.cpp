/*
 * Joins clips or tracks end to end in one FFmpeg run, through a filter graph that feeds every
 * input to the concat filter. For videos, each file is first probed for sound, and its streams are
 * brought to a common size, rate and format. Tracks go to the filter as they are. Input numbers in
 * the graph follow the order of the files, so the graph and the argument list must be built from
 * the same list.
 */
#include "processors/media/Join.h"

#include "files/HelperPrograms.h"
#include "platform/base/Problem.h"
#include "processors/media/Ffmpeg.h"
#include "processors/media/Probe.h"
#include "processors/media/Unchanged.h"

#include <algorithm>

namespace parvalo::Media {
namespace {

using Ffmpeg::options;

// The input options are repeated before each file because FFmpeg applies them only to the input
// that follows.
QStringList openingAll(const QStringList& files, const QStringList& inputOptions = {})
{
    QStringList arguments = Ffmpeg::opening();
    for (const QString& file : files)
        arguments << inputOptions << input(file);
    return arguments;
}

/// Every sound as 48 kHz stereo, and silence as long as the clip in place of one that it lacks.
QString soundChain(qsizetype index, const QString& file, bool hasSound)
{
    const QString chain = u"aformat=sample_rates=48000:channel_layouts=stereo[a%1];"_s.arg(index);
    if (hasSound)
        return u"[%1:a:0]"_s.arg(index) + chain;
    // Joining pads a sound that is too short with silence, but not the last one, so one sample serves when the length
    // can't be read.
    const double length = seconds(file);
    const QString end = length > 0 ? u"duration=%1"_s.arg(length, 0, 'f', 6) : u"end_sample=1"_s;
    return u"anullsrc=r=48000:cl=stereo,atrim=%1,"_s.arg(end) + chain;
}

QString videoGraph(const QStringList& files, QSize frame)
{
    QList<bool> sounds;
    // A file that can't be probed counts as having sound, so no silence is made for it.
    for (const QString& file : files)
        sounds.append(hasAudio(file));
    // A clip without sound must not silence all the others.
    const bool withSound = sounds.contains(true);
    // The yuv420p format halves the colour planes, so both sides must be even: 853 becomes 852.
    const auto even = [](int side) { return std::max(2, side / 2 * 2); };
    const QString size = u"%1:%2"_s.arg(even(frame.width())).arg(even(frame.height()));
    QString chains;
    QString labels;
    for (qsizetype index = 0; index < files.size(); ++index) {
        // The concat filter needs equal frames. In a 1280 by 720 frame, a 640 by 480 clip grows to
        // 960 by 720, with 160 pixels of padding on either side.
        chains += u"[%1:v:0]scale=%2:force_original_aspect_ratio=decrease,pad=%2:(ow-iw)/2:(oh-ih)/2,"
                  "setsar=1,fps=30,format=yuv420p[v%1];"_s.arg(index)
                      .arg(size);
        // Labels must alternate by clip, as in [v0][a0][v1][a1], which is the order concat
        // expects.
        labels += u"[v%1]"_s.arg(index);
        if (withSound) {
            chains += soundChain(index, files[index], sounds[index]);
            labels += u"[a%1]"_s.arg(index);
        }
    }
    return chains + labels + u"concat=n=%1:v=1:%2"_s.arg(files.size()).arg(withSound ? u"a=1[v][a]" : u"a=0[v]");
}

} // namespace

void joinVideos(const QStringList& files, const QString& output)
{
    if (files.size() < 2)
        throw Problem(u"Choose at least two videos to join."_s);
    if (files.size() > 32)
        throw Problem(u"Join up to 32 videos at once."_s);
    whileUnchanged(files, [&] {
        const QSize frame = pictureSize(files.first()).value_or(QSize(1280, 720));
        const QString graph = videoGraph(files, frame);

        QStringList arguments = openingAll(files, Ffmpeg::pictureLimit());
        arguments << u"-filter_complex"_s << graph << options(u"-map [v]");
        // The graph's own ending tells whether it has a sound output, so this test must match the
        // labels that videoGraph writes last.
        if (graph.endsWith(u"[a]"))
            arguments << options(u"-map [a] -c:a aac");
        Ffmpeg::run(arguments << options(u"-c:v libx264 -crf 20 -pix_fmt yuv420p -movflags +faststart") << output);
    });
}

void joinTracks(const QStringList& files, const QString& output)
{
    if (files.size() > 64)
        throw Problem(u"Join up to 64 tracks at once."_s);
    // Two tracks give [0:a:0][1:a:0]concat=n=2:v=0:a=1[a].
    QString graph;
    for (qsizetype index = 0; index < files.size(); ++index)
        graph += u"[%1:a:0]"_s.arg(index);
    graph += u"concat=n=%1:v=0:a=1[a]"_s.arg(files.size());
    whileUnchanged(files, [&] {
        Ffmpeg::run(openingAll(files) << u"-filter_complex"_s << graph << options(u"-map [a] -ar 48000") << output);
    });
}

} // namespace parvalo::Media
