#pragma once

#include "model/Recipe.h"
#include "platform/pdf/Document.h"

namespace parvalo::Engine {

/// An input of a PDF run. It must open without a password, allow copying and have a page.
Pdf::Document openPDF(const QString& file);
/// Applies the workflow's steps to the documents' pages and writes the results into the folder.
void publishPDF(const QList<Pdf::Document>& documents, const Recipe& recipe, const QString& folder,
                const std::optional<QString>& password = {});

} // namespace parvalo::Engine
