#pragma once

#include "platform/base/Process.h"

#include <optional>

/// The outside programs that do audio, video, WebP and ZIP work.
namespace parvalo::Media {

/// The program's path. Only fixed folders are searched, never PATH.
std::optional<QString> tool(const QString& name);
/// Runs it to its end, in `folder` when one is given. Throws a Problem unless it exits with 0, or Cancelled.
void invoke(const QString& name, const QStringList& arguments, const QString& folder = {},
            const std::function<void(QByteArrayView)>& onOutput = {},
            const std::function<void(QByteArrayView)>& onErrors = {});
/// The FFmpeg arguments that open an audio or video file, and let it open nothing else.
QStringList input(const QString& file);

} // namespace parvalo::Media
