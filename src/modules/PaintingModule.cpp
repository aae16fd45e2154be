/*
 * Fills the painting table with the offscreen application and the subtitle burner, and registers
 * it as painting.
 */
#include "modules/Painting.h"
#include "platform/base/Modules.h"
#include "platform/painting/Offscreen.h"

namespace parvalo {
namespace {

const Modules::Painting table{.application = Offscreen::application, .subtitles = Burn::subtitles};

} // namespace
} // namespace parvalo

PARVALO_MODULE(painting, parvalo::table)
