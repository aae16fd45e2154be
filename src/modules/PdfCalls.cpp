#include "modules/Pdf.h"
#include "platform/base/Modules.h"

namespace parvalo {

std::unique_ptr<Engine::PDFRun> Engine::PDFRun::start()
{
    return Modules::load<Modules::Pdf>(u"pdf"_s, u"PDFs"_s).startRun();
}

} // namespace parvalo
