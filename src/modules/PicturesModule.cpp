/*
 * Fills the Pictures table with the functions whose names PicturesCalls.cpp forwards, and hands it
 * to PARVALO_MODULE. The initialisers have to keep the order of the struct's fields.
 */
#include "modules/Pictures.h"
#include "platform/base/Modules.h"
#include "platform/imaging/ImageMetadata.h"
#include "processors/image/Code.h"
#include "processors/image/Pictures.h"

namespace parvalo {
namespace {

const Modules::Pictures table{
    .picture = Engine::picture,
    .textOfImage = Engine::textOfImage,
    .fittedJpeg = Engine::fittedJpeg,
    .preparedJpeg = Engine::preparedJpeg,
    .code = Engine::code,
    .captureDate = ImageMetadata::captureDate,
};

} // namespace
} // namespace parvalo

PARVALO_MODULE(pictures, parvalo::table)
