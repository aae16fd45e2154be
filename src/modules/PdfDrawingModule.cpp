/*
 * Fills the PdfDrawing table with four functions of Pdf and hands it to PARVALO_MODULE as
 * pdfdrawing, the name that PdfDrawingCalls.cpp uses.
 */
#include "modules/PdfDrawing.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::PdfDrawing table{.markAnnotations = Pdf::markAnnotations,
                                .flattenPages = Pdf::flattenPages,
                                .needsAppearance = Pdf::needsAppearance,
                                .drawFieldAppearances = Pdf::drawFieldAppearances};

} // namespace
} // namespace parvalo

PARVALO_MODULE(pdfdrawing, parvalo::table)
