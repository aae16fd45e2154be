/*
 * Fills the net table and registers it as net. The functions can be called without an object, so
 * they go in directly, with no lambdas in between.
 */
#include "modules/Net.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Net table{
    .availability = LanguageModel::availability,
    .respond = LanguageModel::respond,
    .generate = LanguageModel::generate,
    .send = Web::send,
    .contains = Keychain::contains,
    .read = Keychain::read,
    .save = Keychain::save,
    .remove = Keychain::remove,
};

} // namespace
} // namespace parvalo

PARVALO_MODULE(net, parvalo::table)
