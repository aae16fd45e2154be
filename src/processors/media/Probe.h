#pragma once

#include <QSize>
#include <QString>

#include <optional>

/// Questions about media files. Each starts ffprobe, so none is for the interface thread. They throw only Cancelled,
/// but for checkIntact.
namespace parvalo::Media {

/// 0 when it isn't known.
double seconds(const QString& file);
/// The size of the first video track as it is shown, so turned for a phone held upright.
std::optional<QSize> pictureSize(const QString& file);
/// Also true for a file that can't be read.
bool hasAudio(const QString& file);
/// Throws a Problem for a file that isn't sound or video, one whose header claims a sample rate or a length that
/// no recording has, and one cut short of the length that its header gives; Cancelled too.
void checkIntact(const QString& file);
/// The text of "Media details".
QString details(const QString& file);

/// The display name of a four-character code.
QString codecName(const QString& code);
/// The .srt file that lies beside the media file: talk.srt, or else such as talk.en.srt.
std::optional<QString> subtitleFile(const QString& media);

} // namespace parvalo::Media
