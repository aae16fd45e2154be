/*
 * Fills the Speech table with Speech's own functions and hands it to PARVALO_MODULE as speech.
 */
#include "modules/Speech.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Speech table{
    .isAvailable = Speech::isAvailable,
    .isSupported = Speech::isSupported,
    .recognise = Speech::recognise,
};

} // namespace
} // namespace parvalo

PARVALO_MODULE(speech, parvalo::table)
