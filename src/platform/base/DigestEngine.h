#pragma once

#include "platform/base/Digest.h"

#include <QByteArray>

/// What `Digest` asks of OpenSSL, which lives in a module of its own: most commands compute no checksum.
namespace parvalo::DigestEngine {

std::shared_ptr<void> start(Digest::Kind kind);
void add(void* context, QByteArrayView bytes);
/// The digest's bytes.
QByteArray finish(void* context);

} // namespace parvalo::DigestEngine
