/*
 * Gives the pdf module a table that starts runs through Engine::PDFRun.
 */
#include "modules/Pdf.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Pdf table{.startRun = Engine::PDFRun::start};

} // namespace
} // namespace parvalo

PARVALO_MODULE(pdf, parvalo::table)
