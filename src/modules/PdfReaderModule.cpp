/*
 * Fills the PdfReader table from Pdf and Engine for the module named pdfreader.
 */
#include "modules/PdfReader.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::PdfReader table{.textOf = Pdf::textOf, .closeReaders = Pdf::closeReaders, .blank = Engine::blank};

} // namespace
} // namespace parvalo

PARVALO_MODULE(pdfreader, parvalo::table)
