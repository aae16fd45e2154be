#pragma once

#include <QtGlobal>

namespace parvalo::SecureRandom {

/// An index below `count`, each exactly as likely as any other, from the system's cryptographic source.
qsizetype index(qsizetype count);

} // namespace parvalo::SecureRandom
