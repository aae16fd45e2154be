/*
 * Forwards DigestEngine's functions through the digests module, each naming itself as the template
 * argument.
 */
#include "platform/base/DigestEngine.h"
#include "platform/base/Modules.h"

namespace parvalo {

/// OpenSSL's digests.
constexpr Modules::Module digests{u"digests", u"checksums"};

// The caller owns the returned context. add() and finish() get a bare pointer, so the caller must
// keep it alive until they are done.
std::shared_ptr<void> DigestEngine::start(Digest::Kind kind)
{
    return digests.call<&DigestEngine::start>(kind);
}

void DigestEngine::add(void* context, QByteArrayView bytes)
{
    digests.call<&DigestEngine::add>(context, bytes);
}

QByteArray DigestEngine::finish(void* context)
{
    return digests.call<&DigestEngine::finish>(context);
}

} // namespace parvalo
