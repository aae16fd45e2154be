#include "processors/media/Ffmpeg.h"

#include "files/HelperPrograms.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Path.h"
#include "processors/image/PictureLimits.h"

#include <cerrno>

namespace parvalo::Ffmpeg {
namespace {

/// How FFmpeg words the system's errors for a disk without room, whether it then exits with 0 or not.
constexpr std::pair<QByteArrayView, int> noRoom[] = {{"No space left on device", ENOSPC},
                                                     {"Disk quota exceeded", EDQUOT}};

/// What FFmpeg's complaints tell that its exit status may not.
std::optional<Problem> knownFailure(const QByteArray& errors, const QString& output)
{
    if (errors.contains("exceeds specified max pixel count")) {
        const double megapixels = Geometry::mostPixels / 1'000'000;
        return Problem(u"This video is too large: its frames have more than %1 megapixels."_s.arg(megapixels));
    }
    for (const auto& [words, error] : noRoom) {
        if (errors.contains(words))
            return fileProblem(output, u"saved", error);
    }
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
    if (const auto known = knownFailure(lastErrors, arguments.last()))
        throw *known;
    if (failure)
        throw *failure;
    // When its last writes fail otherwise, as at a limit on file sizes, FFmpeg says so but still exits with 0.
    if (lastErrors.contains("Error writing trailer"))
        throw Problem(u"“%1” couldn’t be saved. The disk may be full."_s.arg(Path::name(arguments.last())));
}

} // namespace parvalo::Ffmpeg
