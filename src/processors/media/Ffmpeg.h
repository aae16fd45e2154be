#pragma once

#include <QStringList>

/// What every FFmpeg run shares.
namespace parvalo::Ffmpeg {

constexpr QStringView denoiseFilter = u"highpass=f=80,afftdn=nf=-25";

/// Fixed options written as on a command line. Never for a path or anything else that may hold a space.
QStringList options(QStringView line);
/// The start of every argument list: quiet, no keyboard, no overwriting.
QStringList opening();
void run(const QStringList& arguments);

} // namespace parvalo::Ffmpeg
