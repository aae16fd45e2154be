/*
 * Fills the digests table with DigestEngine's functions and registers it under the name that
 * DigestsCalls.cpp uses.
 */
#include "modules/Digests.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Digests table{.start = DigestEngine::start, .add = DigestEngine::add, .finish = DigestEngine::finish};

} // namespace
} // namespace parvalo

PARVALO_MODULE(digests, parvalo::table)
