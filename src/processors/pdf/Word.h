#pragma once

#include "platform/pdf/Page.h"

namespace parvalo::Engine {

/// Writes the pages' selectable text as a new Word document, with an empty line between pages.
void word(const QList<Pdf::Page>& pages, const QString& path);

} // namespace parvalo::Engine
