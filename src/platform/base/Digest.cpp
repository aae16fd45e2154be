/*
 * Computes a hash by handing an opaque context, made once per object, to DigestEngine: first the
 * add() calls, then a single finish().
 */
#include "platform/base/Digest.h"

#include "platform/base/DigestEngine.h"

namespace parvalo {

Digest::Digest(Kind kind)
    : m_context(DigestEngine::start(kind))
{
}

void Digest::add(QByteArrayView bytes)
{
    DigestEngine::add(m_context.get(), bytes);
}

QString Digest::finish()
{
    return QString::fromLatin1(DigestEngine::finish(m_context.get()).toHex());
}

QString Digest::of(Kind kind, QByteArrayView bytes)
{
    Digest digest(kind);
    digest.add(bytes);
    return digest.finish();
}

} // namespace parvalo
