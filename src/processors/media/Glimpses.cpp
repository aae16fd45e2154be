#include "processors/media/Glimpses.h"

#include "files/HelperPrograms.h"
#include "platform/base/Literals.h"
#include "platform/base/Problem.h"
#include "processors/media/Ffmpeg.h"

#include <QtEndian>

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

} // namespace

QImage frame(const QString& video, double seconds, QSize limit)
{
    const QString fit = u"scale=iw*sar:ih,scale='min(%1,iw)':'min(%2,ih)':force_original_aspect_ratio=decrease"_s;
    QStringList arguments{u"-ss"_s, QString::number(seconds, 'f', 3)};
    arguments << Ffmpeg::pictureLimit() << input(video) << u"-vf"_s << fit.arg(limit.width()).arg(limit.height())
              << Ffmpeg::options(u"-an -frames:v 1 -pix_fmt rgb24 -c:v ppm -f image2pipe");
    return QImage::fromData(piped(arguments), "PPM");
}

QList<QImage> filmStrip(const QString& video, double totalSeconds, int count)
{
    QList<QImage> frames;
    for (int index = 0; index < count && totalSeconds > 0; ++index) {
        const QImage picture = frame(video, (index + 0.5) * totalSeconds / count, stripFrameLimit);
        if (!picture.isNull())
            frames.append(picture);
    }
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
