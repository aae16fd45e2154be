#include "processors/media/Ffmpeg.h"

#include "files/HelperPrograms.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "processors/image/Geometry.h"

namespace parvalo::Ffmpeg {
namespace {

/// What FFmpeg's complaints tell that its exit status may not.
std::optional<Problem> knownFailure(const QByteArray& errors)
{
    if (errors.contains("exceeds specified max pixel count"))
        return Problem(u"This video is too large: its frames have more than %1 megapixels."_s.arg(Geometry::mostPixels
                                                                                                  / 1'000'000));
    return {};
}

} // namespace

QStringList options(QStringView line)
{
    return line.toString().split(u' ');
}

QStringList opening()
{
    return options(u"-v error -nostdin -n");
}

QStringList pictureLimit()
{
    return {u"-max_pixels"_s, QString::number(qint64(Geometry::mostPixels))};
}

void run(const QStringList& arguments)
{
    constexpr qsizetype keptBytes = 16 * 1024; // A damaged input can make it complain without end.
    QByteArray lastErrors;
    std::optional<Problem> failure;
    try {
        Media::invoke(u"ffmpeg"_s, arguments, {}, {},
                      [&](QByteArrayView more) { lastErrors = lastErrors.append(more).right(keptBytes); });
    } catch (const Problem& problem) {
        failure = problem;
    }
    if (const auto known = knownFailure(lastErrors))
        throw *known;
    if (failure)
        throw *failure;
    // When the disk fills up during its last writes, FFmpeg says so but still exits with 0.
    if (lastErrors.contains("Error writing trailer"))
        throw Problem(u"“%1” couldn’t be saved. The disk may be full."_s.arg(Path::name(arguments.last())));
}

} // namespace parvalo::Ffmpeg
