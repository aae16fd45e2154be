#pragma once

#include "processors/pdf/PDFRun.h"

namespace parvalo::Modules {

/// PDFs: qpdf and Poppler.
struct Pdf {
    std::unique_ptr<Engine::PDFRun> (*startRun)();
};

} // namespace parvalo::Modules
