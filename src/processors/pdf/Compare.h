#pragma once

#include "platform/pdf/Document.h"

namespace parvalo::Engine {

/// Writes Comparison.txt into the folder: the lines of text that only one of exactly two documents has.
void compare(const QList<Pdf::Document>& documents, const QString& folder);

} // namespace parvalo::Engine
