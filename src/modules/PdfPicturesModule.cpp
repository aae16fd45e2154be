/*
 * Fills the PdfPictures table with Engine's functions, one for each field, and hands it to
 * PARVALO_MODULE as pdfpictures.
 */
#include "modules/PdfPictures.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::PdfPictures table{
    .flatten = Engine::flatten,
    .redact = Engine::redact,
    .searchable = Engine::searchable,
    .eachPagePicture = Engine::eachPagePicture,
    .recognisedTexts = Engine::recognisedTexts,
    .word = Engine::word,
};

} // namespace
} // namespace parvalo

PARVALO_MODULE(pdfpictures, parvalo::table)
