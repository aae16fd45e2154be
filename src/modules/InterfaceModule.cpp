/*
 * Fills the interface table with the function that runs the application and the one that opens
 * links, and registers it.
 */
#include "modules/Interface.h"
#include "platform/base/Modules.h"
#include "platform/desktop/Workspace.h"
#include "ui/app/Desktop.h"

namespace parvalo {
namespace {

const Modules::Interface table{.run = Desktop::run, .openInApplication = Workspace::openInApplication};

} // namespace
} // namespace parvalo

PARVALO_MODULE(interface, parvalo::table)
