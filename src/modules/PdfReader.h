#pragma once

#include "platform/pdf/Reader.h"
#include "processors/pdf/Raster.h"

namespace parvalo::Modules {

/// Reading pages' text and looking at their pixels: Poppler.
struct PdfReader {
    Pdf::PageText (*textOf)(const Pdf::Page& page, Pdf::Layers layers);
    void (*closeReaders)(const Pdf::Source& source);
    bool (*blank)(const Pdf::Page& page);
};

} // namespace parvalo::Modules
