#include "modules/Digests.h"
#include "platform/base/Modules.h"

namespace parvalo {
namespace {

const Modules::Digests& digests()
{
    return Modules::load<Modules::Digests>(u"digests"_s, u"checksums"_s);
}

} // namespace

std::shared_ptr<void> DigestEngine::start(Digest::Kind kind)
{
    return digests().start(kind);
}

void DigestEngine::add(void* context, QByteArrayView bytes)
{
    digests().add(context, bytes);
}

QByteArray DigestEngine::finish(void* context)
{
    return digests().finish(context);
}

} // namespace parvalo
