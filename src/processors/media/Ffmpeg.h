#pragma once

#include <QStringList>

/// What every FFmpeg run shares.
namespace parvalo::Ffmpeg {

constexpr QStringView denoiseFilter = u"highpass=f=80,afftdn=nf=-25";

/// Fixed options written as on a command line. Never for a path or anything else that may hold a space.
QStringList options(QStringView line);
/// The start of every argument list: quiet, no keyboard, no overwriting.
QStringList opening();
/// Options for an input whose pictures are decoded: larger ones are refused before any is decoded, since a few bytes
/// of video can unfold into gigabytes, and our image workflows would refuse such a frame anyway.
QStringList pictureLimit();
/// The last argument is the file to write. Throws a Problem unless that was written to its end.
void run(const QStringList& arguments);

} // namespace parvalo::Ffmpeg
