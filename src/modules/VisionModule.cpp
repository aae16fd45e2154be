/*
 * Fills the Vision table with functions of parvalo::Vision and hands it to PARVALO_MODULE as
 * vision. The initialisers follow the order of the fields, and a field left out would be a null
 * pointer.
 */
#include "modules/Vision.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Vision table{
    .barcodes = Vision::barcodes,
    .qrCode = Vision::qrCode,
    .code128 = Vision::code128,
    .enlargedCode = Vision::enlargedCode,
    .documentOutline = Vision::documentOutline,
    .perspectiveCorrected = Vision::perspectiveCorrected,
    .paperColour = Vision::paperColour,
    .faces = Vision::faces,
    .subjectMask = Vision::subjectMask,
    .canFindSubjects = Vision::canFindSubjects,
    .recogniseText = Vision::recogniseText,
    .textReadings = Vision::textReadings,
};

} // namespace
} // namespace parvalo

PARVALO_MODULE(vision, parvalo::table)
