#pragma once

#include "platform/pdf/Document.h"

// Making new documents from the pages of any others. Both can be cancelled, and their failures are Problems.
namespace parvalo::Pdf {

/// Writes a new file that carries nothing of the pages left out. With a password it is locked with AES-256.
void write(const QList<Page>& pages, const QString& path, const QString& password = {});

/// New pages, held in memory, on which form fields, comments and marks have become content. Each is upright and has
/// the size at which its original is shown.
QList<Page> flattened(const QList<Page>& pages);

} // namespace parvalo::Pdf
