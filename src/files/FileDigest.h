#pragma once

#include "platform/base/Digest.h"

#include <QStringList>

namespace parvalo::Media {

/// The digest of a file of any size, in constant memory. Can be cancelled.
QString digest(Digest::Kind kind, const QString& file);
/// Several digests from one pass over the file, in the order asked for.
QStringList digests(const QList<Digest::Kind>& kinds, const QString& file);

} // namespace parvalo::Media
