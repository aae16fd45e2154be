#pragma once

#include <QImage>
#include <QList>

/// What the interface shows of a clip. Each starts FFmpeg, so none is for the interface thread. They throw only
/// Cancelled.
namespace parvalo::Media {

/// The upright picture at that time, shrunk to fit in the limit. A null image when there is none.
QImage frame(const QString& video, double seconds, QSize limit);
/// Small frames from the middles of `count` equal parts of the clip: the key frame at or before each middle, unless
/// that is the one before the previous middle too. Those that can't be made are left out.
QList<QImage> filmStrip(const QString& video, double totalSeconds, int count);

/// The loudness of the first half hour, as about `count` levels of which the loudest is 1. Empty without sound.
QList<float> peaks(const QString& file, int count);
/// The same of decoded samples.
QList<float> levels(const QList<qint16>& samples, int count);

} // namespace parvalo::Media
