// bench_media CLIP [FOLDER] makes the timeline's strip of eight frames of the clip and prints the seconds it took, from
// asking for the clip's length to the last frame, and how many frames it got. Given a folder, it saves them there.

#include "platform/base/Literals.h"
#include "processors/media/Glimpses.h"
#include "processors/media/Probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace parvalo;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString clip = QString::fromLocal8Bit(argv[1]);
    QElapsedTimer timer;
    timer.start();
    const QList<QImage> frames = Media::filmStrip(clip, Media::seconds(clip), 8);
    std::printf("%f\t%lld\n", double(timer.nsecsElapsed()) / 1e9, qlonglong(frames.size()));
    for (qsizetype index = 0; argc > 2 && index < frames.size(); ++index)
        frames[index].save(u"%1/%2.png"_s.arg(QString::fromLocal8Bit(argv[2])).arg(index));
}
