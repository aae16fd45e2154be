#include "processors/media/Ffmpeg.h"

#include "files/HelperPrograms.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"

namespace parvalo::Ffmpeg {

QStringList options(QStringView line)
{
    return line.toString().split(u' ');
}

QStringList opening()
{
    return options(u"-v error -nostdin -n");
}

void run(const QStringList& arguments)
{
    constexpr qsizetype keptBytes = 16 * 1024; // A damaged input can make it complain without end.
    QByteArray lastErrors;
    Media::invoke(u"ffmpeg"_s, arguments, {}, {},
                  [&](QByteArrayView more) { lastErrors = lastErrors.append(more).right(keptBytes); });
    // When the disk fills up during its last writes, FFmpeg says so but still exits with 0.
    if (lastErrors.contains("Error writing trailer"))
        throw Problem(u"“%1” couldn’t be saved. The disk may be full."_s.arg(Path::name(arguments.last())));
}

} // namespace parvalo::Ffmpeg
