#pragma once

#include "platform/pdf/Reader.h"

namespace parvalo::Modules {

/// Rendering pages and reading their text: Poppler.
struct PdfReader {
    QImage (*rendered)(const Pdf::Page& page, double scale, QSize pixels);
    Pdf::PageText (*textOf)(const Pdf::Page& page, Pdf::Layers layers);
    void (*closeReaders)(const Pdf::Source& source);
};

} // namespace parvalo::Modules
