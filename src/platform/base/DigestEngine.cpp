/*
 * Runs OpenSSL's digest calls on a context that callers hold as a void pointer, and throws a
 * Problem when a call returns anything but 1.
 */
#include "platform/base/DigestEngine.h"

#include "platform/base/Problem.h"

#include <openssl/evp.h>

namespace parvalo::DigestEngine {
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

EVP_MD_CTX* native(void* context)
{
    return static_cast<EVP_MD_CTX*>(context);
}

void check(int result)
{
    if (result != 1)
        throw Problem(u"This checksum is unavailable."_s);
}

} // namespace

std::shared_ptr<void> start(Digest::Kind kind)
{
    // The deleter is kept with the pointer, so the context is freed properly although its type is
    // gone, even when the next line throws.
    std::shared_ptr<void> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    check(EVP_DigestInit_ex(native(context.get()), algorithm(kind), nullptr));
    return context;
}

void add(void* context, QByteArrayView bytes)
{
    check(EVP_DigestUpdate(native(context), bytes.data(), bytes.size()));
}

QByteArray finish(void* context)
{
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Sets length to the bytes filled, such as 32 for SHA-256; the rest of the buffer stays unset.
    check(EVP_DigestFinal_ex(native(context), bytes, &length));
    return QByteArrayView(bytes, length).toByteArray();
}

} // namespace parvalo::DigestEngine
