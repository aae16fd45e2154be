#pragma once

#include "engine/Engine.h"
#include "ui/tools/ToolOptions.h"

#include <QHash>
#include <QImage>

/// The work of a tool screen's job. It blocks and can be cancelled, which leaves nothing behind.
namespace parvalo::ToolRun {

inline const QString signatureMissing = u"Draw or type your signature."_s;

struct Batch {
    Recipe recipe;
    QStringList files;
};

/// Runs each batch into a results folder of its own, and counts the files from 1 across all of them.
/// When one fails, the folders of those before it stay.
QStringList workflows(const QList<Batch>& batches, const QString& destination, const std::optional<QString>& password,
                      const Engine::Progress& progress);

/// Signs, fills or scans the files, and returns the results folder. `values` are the answers by their field's id.
QString custom(ToolScreen screen, const ToolOptions& options, const QStringList& files, const QImage& signature,
               const QHash<QString, QString>& values, const QString& destination);

} // namespace parvalo::ToolRun
