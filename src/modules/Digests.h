/*
 * Describes the digests module as plain function pointers, with a running digest passed along as
 * an untyped context.
 */
#pragma once

#include "platform/base/DigestEngine.h"

namespace parvalo::Modules {

/// Checksums: OpenSSL's digests.
struct Digests {
    std::shared_ptr<void> (*start)(Digest::Kind kind);
    void (*add)(void* context, QByteArrayView bytes);
    QByteArray (*finish)(void* context);
};

} // namespace parvalo::Modules
