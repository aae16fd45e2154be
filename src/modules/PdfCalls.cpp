#include "platform/base/Modules.h"
#include "processors/pdf/PDFRun.h"

namespace parvalo {

/// qpdf, and Poppler and the pictures of pages through modules of their own.
constexpr Modules::Module pdf{u"pdf", u"PDFs"};

std::unique_ptr<Engine::PDFRun> Engine::PDFRun::start()
{
    return pdf.call<&PDFRun::start>();
}

} // namespace parvalo
