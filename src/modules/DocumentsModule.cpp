/*
 * Fills the documents table with the converter and registers it under the name that
 * DocumentsCalls.cpp uses.
 */
#include "modules/Documents.h"
#include "platform/base/Modules.h"
#include "processors/documents/Documents.h"

namespace parvalo {
namespace {

const Modules::Documents table{.convert = Documents::convert};

} // namespace
} // namespace parvalo

PARVALO_MODULE(documents, parvalo::table)
