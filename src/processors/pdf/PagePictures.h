#pragma once

#include "platform/pdf/Page.h"

#include <QStringList>

// PDFs in which every page has become one picture. Each function makes a new file, and holds one page at a time.
namespace parvalo::Engine {

/// Small pictures, in colour or in grey, and no text.
void flatten(const QList<Pdf::Page>& pages, const QString& path, bool grey);
/// The same in colour, with a black box over every occurrence of the terms. Writes nothing when there is none.
void redact(const QList<Pdf::Page>& pages, const QStringList& terms, const QString& path);
/// Sharp pictures, with the recognised words lying unseen over them.
void searchable(const QList<Pdf::Page>& pages, const QString& path);

} // namespace parvalo::Engine
