#pragma once

#include <QStringList>

/// What every FFmpeg run shares.
namespace parvalo::Ffmpeg {

constexpr QStringView denoiseFilter = u"highpass=f=80,afftdn=nf=-25";

/// Fixed options written as on a command line. Never for a path or anything else that may hold a space.
QStringList options(QStringView line);
/// The start of every argument list: quiet, no keyboard, no overwriting.
QStringList opening();
/// The last argument is the file to write. Throws a Problem unless that was written to its end.
void run(const QStringList& arguments);

} // namespace parvalo::Ffmpeg
