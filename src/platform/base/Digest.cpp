#include "platform/base/Digest.h"

#include "platform/base/Problem.h"

#include <openssl/evp.h>

namespace parvalo {
namespace {

const EVP_MD* algorithm(Digest::Kind kind)
{
    switch (kind) {
    case Digest::Kind::md5: return EVP_md5();
    case Digest::Kind::sha1: return EVP_sha1();
    case Digest::Kind::sha256: return EVP_sha256();
    case Digest::Kind::sha512: return EVP_sha512();
    }
    return nullptr;
}

EVP_MD_CTX* native(const std::shared_ptr<void>& context)
{
    return static_cast<EVP_MD_CTX*>(context.get());
}

void check(int result)
{
    if (result != 1)
        throw Problem(u"This checksum is unavailable."_s);
}

} // namespace

Digest::Digest(Kind kind)
    : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
{
    check(EVP_DigestInit_ex(native(m_context), algorithm(kind), nullptr));
}

void Digest::add(QByteArrayView bytes)
{
    check(EVP_DigestUpdate(native(m_context), bytes.data(), bytes.size()));
}

QString Digest::finish()
{
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    check(EVP_DigestFinal_ex(native(m_context), bytes, &length));
    return QString::fromLatin1(QByteArrayView(bytes, length).toByteArray().toHex());
}

QString Digest::of(Kind kind, QByteArrayView bytes)
{
    Digest digest(kind);
    digest.add(bytes);
    return digest.finish();
}

} // namespace parvalo
