#pragma once

#include "model/Recipe.h"
#include "platform/pdf/Page.h"

#include <QStringList>

#include <functional>

// PDFs in which every page has become one picture. Each function makes a new file, and holds one page at a time.
namespace parvalo::Engine {

/// Small pictures, in colour or in grey, and no text.
void flatten(const QList<Pdf::Page>& pages, const QString& path, bool grey);
/// The same in colour, with a black box over every occurrence of the terms. Writes nothing when there is none.
void redact(const QList<Pdf::Page>& pages, const QStringList& terms, const QString& path);
/// Sharp pictures, with the recognised words lying unseen over them.
void searchable(const QList<Pdf::Page>& pages, const QString& path);

// Pictures of pages, not in a PDF.

/// Each page drawn at that length and encoded as the output step asks, one at a time.
void eachPagePicture(const QList<Pdf::Page>& pages, double edge, const Step& format,
                     const std::function<void(qsizetype index, const QByteArray& picture)>& use);
/// The text recognised in each page drawn at that length.
QStringList recognisedTexts(const QList<Pdf::Page>& pages, double edge);

} // namespace parvalo::Engine
