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

QStringList openingAll(const QStringList& files, const QStringList& inputOptions = {})
{
    QStringList arguments = Ffmpeg::opening();
    for (const QString& file : files)
        arguments << inputOptions << input(file);
    return arguments;
}

QString videoGraph(qsizetype count, QSize frame, bool withSound)
{
    const auto even = [](int side) { return std::max(2, side / 2 * 2); };
    const QString size = u"%1:%2"_s.arg(even(frame.width())).arg(even(frame.height()));
    QString chains;
    QString labels;
    for (qsizetype index = 0; index < count; ++index) {
        chains += u"[%1:v:0]scale=%2:force_original_aspect_ratio=decrease,pad=%2:(ow-iw)/2:(oh-ih)/2,"
                  "setsar=1,fps=30,format=yuv420p[v%1];"_s.arg(index)
                      .arg(size);
        labels += u"[v%1]"_s.arg(index);
        if (withSound) {
            chains += u"[%1:a:0]aformat=sample_rates=48000:channel_layouts=stereo[a%1];"_s.arg(index);
            labels += u"[a%1]"_s.arg(index);
        }
    }
    return chains + labels + u"concat=n=%1:v=1:%2"_s.arg(count).arg(withSound ? u"a=1[v][a]" : u"a=0[v]");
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
        const bool withSound = std::ranges::all_of(files, hasAudio);

        QStringList arguments = openingAll(files, Ffmpeg::pictureLimit());
        arguments << u"-filter_complex"_s << videoGraph(files.size(), frame, withSound) << options(u"-map [v]");
        if (withSound)
            arguments << options(u"-map [a] -c:a aac");
        Ffmpeg::run(arguments << options(u"-c:v libx264 -crf 20 -pix_fmt yuv420p -movflags +faststart") << output);
    });
}

void joinTracks(const QStringList& files, const QString& output)
{
    if (files.size() > 64)
        throw Problem(u"Join up to 64 tracks at once."_s);
    QString graph;
    for (qsizetype index = 0; index < files.size(); ++index)
        graph += u"[%1:a:0]"_s.arg(index);
    graph += u"concat=n=%1:v=0:a=1[a]"_s.arg(files.size());
    whileUnchanged(files, [&] {
        Ffmpeg::run(openingAll(files) << u"-filter_complex"_s << graph << options(u"-map [a] -ar 48000") << output);
    });
}

} // namespace parvalo::Media
