#pragma once

#include <QStringList>

namespace parvalo::Media {

/// One H.264 MP4 in the first video's frame size. It has sound when any video has, with silence for
/// each that has none.
void joinVideos(const QStringList& files, const QString& output);
/// One 48 kHz WAV.
void joinTracks(const QStringList& files, const QString& output);

} // namespace parvalo::Media
