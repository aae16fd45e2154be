#pragma once

#include "model/Recipe.h"

namespace parvalo::Checksums {

/// The file's digest by the workflow's algorithm.
QString digest(const Recipe& recipe, const QString& file);
/// Writes the manifest, or the duplicate report, from one digest for each file.
void writeReport(const Recipe& recipe, const QStringList& files, const QStringList& digests, const QString& folder);

} // namespace parvalo::Checksums
