#pragma once

#include "model/Recipe.h"

#include <functional>

namespace parvalo::Engine {

/// Called before each file with its index and name, and after the last with the number of files and "Finalising".
using Progress = std::function<void(qsizetype index, const QString& name)>;

/// Runs a workflow on copies of the files and returns the new results folder inside `destination`.
/// It blocks, and can be cancelled. When it throws, it has left nothing behind.
QString run(const Recipe& recipe, const QStringList& files, const QString& destination,
            const std::optional<QString>& password = {}, const Progress& progress = {});

/// The frame of every run: `fill` writes into a private staging folder inside `destination`, which becomes the
/// results folder only when it returns. Returns that folder.
QString intoResultsFolder(const QString& destination, const std::function<void(const QString& staging)>& fill);

/// Removes the staging folders that runs into `destination` left behind when they were killed, with the partial
/// copies in them. Never that of a run that goes on. Each run does this first.
void removeAbandoned(const QString& destination) noexcept;

} // namespace parvalo::Engine
