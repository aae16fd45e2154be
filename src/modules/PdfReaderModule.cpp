#include "modules/PdfReader.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::PdfReader table{.rendered = Pdf::rendered, .textOf = Pdf::textOf, .closeReaders = Pdf::closeReaders};

} // namespace
} // namespace parvalo

PARVALO_MODULE(pdfreader, parvalo::table)
