#include "processors/media/Glimpses.h"

#include "files/HelperPrograms.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Literals.h"
#include "platform/base/Problem.h"
#include "processors/media/Ffmpeg.h"

#include <QtEndian>

#include <atomic>
#include <future>
#include <numeric>

namespace parvalo::Media {
namespace {

constexpr QSize stripFrameLimit(160, 90);

/// What FFmpeg writes to its standard output; nothing when it fails.
QByteArray piped(const QStringList& arguments)
{
    QByteArray bytes;
    try {
        invoke(u"ffmpeg"_s, Ffmpeg::opening() + arguments + QStringList{u"pipe:1"_s}, {},
               [&](QByteArrayView more) { bytes.append(more); });
    } catch (const Problem&) {
        return {};
    }
    return bytes;
}

/// The picture that the input options find, shrunk to fit in the limit.
QImage picture(const QString& video, const QStringList& seeking, QSize limit)
{
    const QString fit = u"scale=iw*sar:ih,scale='min(%1,iw)':'min(%2,ih)':force_original_aspect_ratio=decrease"_s;
    QStringList arguments = seeking;
    arguments << Ffmpeg::pictureLimit() << input(video) << u"-vf"_s
              << fit.arg(limit.width()).arg(limit.height())
              // Otherwise a key frame from before the time that was sought would be dropped.
              << Ffmpeg::options(u"-an -frames:v 1 -fps_mode passthrough -pix_fmt rgb24 -c:v ppm -f image2pipe");
    return QImage::fromData(piped(arguments), "PPM");
}

QStringList seekingTo(double seconds)
{
    return {u"-ss"_s, QString::number(seconds, 'f', 3)};
}

/// A picture for each of the indices, by a few FFmpeg runs at once: starting one takes longer than finding a key frame.
void makeAtOnce(QList<QImage>& pictures, const QList<qsizetype>& indices, const std::function<QImage(qsizetype)>& make)
{
    constexpr qsizetype runningAtOnce = 4;
    const std::stop_token stop = currentStopToken();
    QImage* const places = pictures.data(); // Once: the list checks whether it is shared at every access.
    std::atomic<qsizetype> next = 0;
    std::vector<std::future<void>> runs;
    for (qsizetype run = 0; run < std::min(runningAtOnce, indices.size()); ++run) {
        runs.push_back(std::async(std::launch::async, [&] {
            const CancellationScope scope(stop);
            for (qsizetype taken = next++; taken < indices.size(); taken = next++)
                places[indices[taken]] = make(indices[taken]);
        }));
    }
    for (std::future<void>& run : runs)
        run.get();
}

} // namespace

QImage frame(const QString& video, double seconds, QSize limit)
{
    return picture(video, seekingTo(seconds), limit);
}

QList<QImage> filmStrip(const QString& video, double totalSeconds, int count)
{
    if (!(totalSeconds > 0))
        return {};
    const auto time = [&](qsizetype index) { return (double(index) + 0.5) * totalSeconds / count; };
    // The key frame at or before each time comes without decoding the frames that lead up to the time, which takes
    // a high-definition clip most of a second.
    const QStringList keyFrame = Ffmpeg::options(u"-skip_frame nokey -noaccurate_seek -threads 1");
    QList<QImage> frames(count);
    QList<qsizetype> all(count);
    std::iota(all.begin(), all.end(), 0);
    makeAtOnce(frames, all,
               [&](qsizetype index) { return picture(video, keyFrame + seekingTo(time(index)), stripFrameLimit); });

    // Where the key frames lie further apart than the strip's, one would be shown twice. Those times are decoded up to.
    QList<qsizetype> repeated;
    for (qsizetype index = 0; index < count; ++index) {
        if (frames[index].isNull() || (index > 0 && frames[index] == frames[index - 1]))
            repeated.append(index);
    }
    makeAtOnce(frames, repeated, [&](qsizetype index) { return frame(video, time(index), stripFrameLimit); });
    frames.removeIf([](const QImage& frame) { return frame.isNull(); });
    return frames;
}

QList<float> peaks(const QString& file, int count)
{
    const QByteArray bytes = piped(input(file) + Ffmpeg::options(u"-map 0:a:0 -t 1800 -ac 1 -ar 8000 -f s16le"));
    QList<qint16> samples(bytes.size() / qsizetype(sizeof(qint16)));
    if (samples.isEmpty())
        return {};
    qFromLittleEndian<qint16>(bytes.constData(), samples.size(), samples.data());
    return levels(samples, count);
}

QList<float> levels(const QList<qint16>& samples, int count)
{
    const qsizetype binSize = std::max<qsizetype>(1, samples.size() / count);
    QList<float> bins;
    int loudest = 1;
    for (qsizetype start = 0; start < samples.size(); start += binSize) {
        int peak = 0;
        for (qsizetype index = start; index < std::min(start + binSize, samples.size()); ++index)
            peak = std::max(peak, std::abs(int(samples[index])));
        bins.append(float(peak));
        loudest = std::max(loudest, peak);
    }
    for (float& level : bins)
        level /= float(loudest);
    return bins;
}

} // namespace parvalo::Media
