#pragma once

#include <QStringList>

#include <functional>

namespace parvalo::Media {

/// Does the work, which reads the files, and fails when any of them changed meanwhile: FFmpeg reads to wherever a file
/// ends at that moment, so a file that is still being written or is cut short gives a result that is neither the old
/// file nor the new one. A change also stands in for the work's own failure, which it most likely caused.
void whileUnchanged(const QStringList& files, const std::function<void()>& work);

} // namespace parvalo::Media
