#include "processors/media/Ffmpeg.h"

#include "files/HelperPrograms.h"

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
    Media::invoke(u"ffmpeg"_s, arguments);
}

} // namespace parvalo::Ffmpeg
