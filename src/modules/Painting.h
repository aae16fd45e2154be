#pragma once

#include "processors/media/Burn.h"

#include <QCoreApplication>

#include <memory>

namespace parvalo::Modules {

/// Laying out and drawing text away from the interface: Qt Gui without a display.
struct Painting {
    std::unique_ptr<QCoreApplication> (*application)(char* program);
    void (*subtitles)(const QList<Transcribe::Cue>& cues, const QString& source, const QString& output,
                      std::optional<qint64> kilobits);
};

} // namespace parvalo::Modules
